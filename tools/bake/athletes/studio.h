#pragma once

#include <span>

#include "content/figures/athlete.h"
#include "content/figures/pose.h"
#include "engine/runtime/runtime.h"

namespace tennis::bake {

// The camera stands on the side of positive z, so a figure that is not turned faces it.
struct Shot {
    glm::ivec2 size{256, 256};
    Vec3 target;
    float height = 1;  // metres seen at the target, from the bottom of the picture to its top
    float pitch = 0;   // degrees that the camera looks down
    float roll = 0;
    float distance = 3;
};

// Photographs the baked figures with the game's own renderer, against a clear background.
class Studio {
public:
    // Shots come out this many times the size asked for, to be shrunk for smooth edges.
    static constexpr int kEnlargement = 2;

    explicit Studio(const std::filesystem::path& bakedFolder);

    // Puts the model of that sex on the stage, alone and empty-handed.
    Athlete& call(Sex sex, std::span<const int> outfit, const Pose& pose, float turn = 0);
    Image shoot(const Shot& shot);

private:
    Runtime runtime_;
    Handle<Camera> camera_;
    std::array<Handle<Athlete>, 2> models_;
};

}  // namespace tennis::bake
