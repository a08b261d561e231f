#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/runtime/runtime.h"

namespace tennis {

struct FrameOptions {
    enum class Screen { Match, Menu, Store };

    Screen screen = Screen::Match;
    RuntimeOptions runtime;
    int tournament = 0;  // only its court matters
    int frames = 1200;
    std::vector<std::string> without;  // parts of the picture left undrawn, of picturePartNames()
    std::filesystem::path picture;     // where to write the last frame, if anywhere
};

// The parts of the picture that `without` can name.
std::vector<std::string> picturePartNames();

// Launches the game, makes its way to the screen and times live frames there, each one tick and a finished picture.
nlohmann::ordered_json measureFrames(const FrameOptions& options);

}  // namespace tennis
