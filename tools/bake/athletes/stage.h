#pragma once

#include <span>

#include "bake/common/studio.h"
#include "content/figures/athlete.h"
#include "content/figures/pose.h"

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

// A lit place in the studio, with a model of either sex waiting to be dressed and posed.
class Stage {
public:
    // Shots come out this many times the size asked for, to be shrunk for smooth edges.
    static constexpr int kEnlargement = 2;

    explicit Stage(const Folders& folders);

    // Puts the model of that sex on the stage, alone and empty-handed, in the likeness of that character.
    Athlete& call(Sex sex, int character, std::span<const int> outfit, const Pose& pose, float turn = 0);
    Image shoot(const Shot& shot);

private:
    Studio studio_;
    Handle<Camera> camera_;
    std::array<Handle<Athlete>, 2> models_;
};

}  // namespace tennis::bake
