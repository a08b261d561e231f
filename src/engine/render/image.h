#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace tennis {

// Pixels in memory: 8-bit RGBA, not premultiplied, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Image() = default;
    Image(int imageWidth, int imageHeight, Color fill = Color(0));

    Color pixel(int x, int yFromTop) const;
    void setPixel(int x, int yFromTop, Color color);

    // Each pixel of the result is the mean of a square of `factor` by `factor`, weighted by alpha.
    Image shrunk(int factor) const;
};

std::optional<Image> readImage(const std::filesystem::path& file);
std::optional<glm::ivec2> readImageSize(const std::filesystem::path& file);  // without decoding the pixels
void writePng(const Image& image, const std::filesystem::path& file);        // throws std::runtime_error

}  // namespace tennis
