#pragma once

#include <functional>
#include <string>

#include "engine/runtime/runtime.h"

namespace tennis {

struct GameOptions {
    RuntimeOptions runtime;
    bool noHost = false;
    bool adFree = false;
    std::string analyticsUrl;

    // For benchmarks and tests, which may prepare a saved game once the store is open and skip the menus.
    std::function<void()> beforeFirstScene;
    std::string firstScene = "main_start_UI";
};

// The whole game, wired together and standing in its first scene. There can be one per process.
class Game : public Runtime {
public:
    explicit Game(const GameOptions& options);  // throws StartupError
};

}  // namespace tennis
