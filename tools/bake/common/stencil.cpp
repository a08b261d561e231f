/*
 * Fills the `$name` blanks of an SVG drawing with text and rasterizes the result. The small svg
 * functions turn colours, numbers and flags into text that can serve as such values.
 */
#include "bake/common/stencil.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/core.h>

namespace tennis::bake {

std::string fillStencil(const Folders& folders, std::string_view path, const Blanks& blanks) {
    const std::string source = folders.readSource(fmt::format("{}.svg", path));
    std::string filled;
    auto next = source.begin();
    while (true) {
        const auto blank = std::find(next, source.end(), '$');
        filled.append(next, blank);
        if (blank == source.end()) return filled;
        // A name ends at the first character that is not a letter, so `$size2` is the blank `size`
        // followed by a 2. The search goes on in the source, so a `$` within a filled-in value
        // stays as it is.
        next = std::find_if_not(blank + 1, source.end(), [](unsigned char letter) { return std::isalpha(letter); });
        const std::string_view key(blank + 1, next);
        const auto value = blanks.find(key);
        if (value == blanks.end()) throw std::runtime_error(fmt::format("{}.svg: nothing to fill ${} with", path, key));
        filled += value->second;
    }
}

Image drawStencil(const Folders& folders, std::string_view path, const Blanks& blanks) {
    return rasterizeSvg(fillStencil(folders, path, blanks));
}

std::string svgColor(Color color) {
    // Adding a half rounds to the nearest byte where the conversion would cut off: 0.5 gives 127.5
    // + 0.5 = 128, or 80 in hex. Alpha is dropped.
    const glm::ivec3 bytes(Vec3(color) * 255.f + 0.5f);
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

std::string svgColor(std::uint32_t hex) {
    return svgColor(rgb(hex));
}

std::string svgNumber(float value) {
    return fmt::format("{}", value);
}

std::string svgDisplay(bool shown) {
    return shown ? "inline" : "none";
}

}  // namespace tennis::bake
