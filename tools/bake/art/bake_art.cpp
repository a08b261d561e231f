// Turns every assets/art/<path>.svg into the texture <path>, at twice its stated size.

#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "bake/common/baker.h"

namespace tennis::bake {
namespace {

namespace fs = std::filesystem;

constexpr float kPixelsPerDesignUnit = 2;

void bakePicture(const Folders& folders, const fs::path& source) {
    const fs::path path = source.lexically_relative(folders.sources / "art").replace_extension();
    const fs::path output = folders.output(path.string(), ".png");
    try {
        writePng(rasterizeSvg(folders.readSource(fs::absolute(source)), kPixelsPerDesignUnit), output);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", source.string(), error.what()));
    }
}

void bakeArt(const Folders& folders) {
    std::vector<fs::path> sources;
    for (const auto& entry : fs::recursive_directory_iterator(folders.sources / "art")) {
        if (entry.path().extension() == ".svg") sources.push_back(entry.path());
    }
    inParallel(sources.size(), [&](std::size_t index) { bakePicture(folders, sources[index]); });
}

}  // namespace
}  // namespace tennis::bake

int main(int argc, char** argv) {
    return tennis::bake::runBaker(argc, argv, tennis::bake::bakeArt);
}
