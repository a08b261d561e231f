// Turns every assets/art/<path>.svg into the texture <path>, at twice its stated size, and the adverts' pictures also
// into their halvings <path>@2 and <path>@4.

#include <array>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "bake/common/baker.h"

namespace tennis::bake {
namespace {

namespace fs = std::filesystem;

constexpr float kPixelsPerDesignUnit = 2;

// An advert loads each picture at the halving that suits where it is shown. Baked, that halving is read instead of the
// whole picture being decoded for it, a burst of memory in the first seconds of a match; made from the whole picture as
// the game shrinks it, it is the same to the texel.
constexpr std::array kAdvertHalvings{2, 4};

bool isAdvertPicture(const fs::path& path) {
    return *path.begin() == "Ads";
}

void bakeHalvings(const Folders& folders, const fs::path& path, const Image& picture) {
    for (const int factor : kAdvertHalvings) {
        // The adverts take no other: texels merged in squares that left some over would shift the picture.
        if (picture.width % factor != 0 || picture.height % factor != 0) continue;
        writePng(picture.shrunk(factor), folders.output(fmt::format("{}@{}", path.string(), factor), ".png"));
    }
}

void bakePicture(const Folders& folders, const fs::path& source) {
    const fs::path path = source.lexically_relative(folders.sources / "art").replace_extension();
    const fs::path output = folders.output(path.string(), ".png");
    try {
        const Image picture = rasterizeSvg(folders.readSource(fs::absolute(source)), kPixelsPerDesignUnit);
        writePng(picture, output);
        if (isAdvertPicture(path)) bakeHalvings(folders, path, picture);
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
