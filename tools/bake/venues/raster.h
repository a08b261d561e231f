#pragma once

#include <functional>
#include <vector>

#include "engine/render/image.h"

namespace tennis::bake {

// One channel of a picture, with no limit to its values. Top row first.
class Raster {
public:
    explicit Raster(glm::ivec2 size) : size_(size), values_(static_cast<std::size_t>(size.x) * size.y) {}
    Raster(const Image& image, int channel);

    // A place beyond an edge is the nearest one on it.
    float& at(int x, int y) { return values_[indexOf(x, y)]; }
    float at(int x, int y) const { return values_[indexOf(x, y)]; }

    Raster& blur(int radius);  // close to a Gaussian

private:
    std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(glm::clamp(y, 0, size_.y - 1)) * size_.x + glm::clamp(x, 0, size_.x - 1);
    }
    void averageRowsAndTranspose(int radius);

    glm::ivec2 size_;
    std::vector<float> values_;
};

Image paintImage(glm::ivec2 size, const std::function<Color(int x, int yFromTop)>& colorAt);

// Smooth noise from -1 to 1, with about one swell per unit. It repeats every `period` units.
float noise(Vec2 point, int period = 4096);

}  // namespace tennis::bake
