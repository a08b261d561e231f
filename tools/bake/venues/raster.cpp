/*
 * Supplies the pixel tools of the venue textures: a blur for single channels, a painter that calls
 * a function for each pixel, and smooth noise that repeats.
 */
#include "bake/venues/raster.h"

#include "bake/common/baker.h"

namespace tennis::bake {
namespace {

float latticeValue(glm::ivec2 point, int period) {
    // The second % is for negative points, whose remainder is negative: -1 with period 8 gives -1,
    // then 7.
    const glm::uvec2 wrapped((point % period + period) % period);
    std::uint32_t hash = wrapped.x * 0x9e3779b1u + wrapped.y * 0x85ebca77u + static_cast<std::uint32_t>(period);
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 12) * 0x297a2d39u;
    return static_cast<float>((hash ^ hash >> 15) & 0xffff) / 0x8000 - 1;
}

}  // namespace

Raster::Raster(const Image& image, int channel) : Raster(glm::ivec2(image.width, image.height)) {
    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i] = static_cast<float>(image.bytes[i * 4 + channel]) / 255;
    }
}

// Each pass averages along rows and swaps the axes, so four passes smooth each axis twice and
// restore the original shape. An odd number would leave the picture transposed.
Raster& Raster::blur(int radius) {
    for (int pass = 0; pass < 4; ++pass) {
        averageRowsAndTranspose(radius);
    }
    return *this;
}

void Raster::averageRowsAndTranspose(int radius) {
    Raster result(glm::ivec2(size_.y, size_.x));
    for (int y = 0; y < size_.y; ++y) {
        float sum = 0;
        for (int x = -radius; x <= radius; ++x) {
            sum += at(x, y);
        }
        for (int x = 0; x < size_.x; ++x) {
            result.at(y, x) = sum / static_cast<float>(2 * radius + 1);
            // Slides the window one texel on, so the cost does not grow with the radius.
            sum += at(x + radius + 1, y) - at(x - radius, y);
        }
    }
    *this = std::move(result);
}

Image paintImage(glm::ivec2 size, const std::function<Color(int x, int yFromTop)>& colorAt) {
    Image image(size.x, size.y);
    // Rows run in parallel, so colorAt must not write to anything that its calls share.
    inParallel(size.y, [&](std::size_t row) {
        const int y = static_cast<int>(row);
        for (int x = 0; x < size.x; ++x) {
            image.setPixel(x, y, colorAt(x, y));
        }
    });
    return image;
}

float noise(Vec2 point, int period) {
    const glm::ivec2 cell(glm::floor(point));
    const Vec2 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    const auto row = [&](int y) {
        return glm::mix(latticeValue(cell + glm::ivec2(0, y), period), latticeValue(cell + glm::ivec2(1, y), period),
                        blend.x);
    };
    return glm::mix(row(0), row(1), blend.y);
}

}  // namespace tennis::bake
