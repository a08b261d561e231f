#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"

namespace tennis::bake {

struct Folders {
    std::filesystem::path sources;  // assets/
    std::filesystem::path baked;

    // Where the resource at `path` is written, with its folders made: output("Texture/Cap/CAP1", ".png").
    std::filesystem::path output(std::string_view path, std::string_view extension) const;
    std::string readSource(const std::filesystem::path& relative) const;  // throws when missing
};

// The whole of a baker's main: reads the two folders from the command line and reports a failure in one line.
int runBaker(int argc, char** argv, const std::function<void(const Folders&)>& bake);

// Calls `job` for 0 to count - 1 on all cores, and rethrows the first failure.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

using Jobs = std::vector<std::function<void()>>;
void inParallel(const Jobs& jobs);

// Draws an SVG document at `scale` times its stated size. Throws when it is not valid.
Image rasterizeSvg(std::string_view svg, float scale = 1);

}  // namespace tennis::bake
