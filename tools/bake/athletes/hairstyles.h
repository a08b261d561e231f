#pragma once

#include <vector>

#include "bake/athletes/head.h"

namespace tennis::bake {

// Hair that lies on the head, curving from its root towards `bend` and on to its tip.
struct Lock {
    ScalpPoint root;
    ScalpPoint bend;
    ScalpPoint tip;
    float halfWidth;
    float thickness;
};

// Hair that hangs free, along a path in the figure's space.
struct Tress {
    std::function<Vec3(float)> path;
    std::function<float(float)> radius;
    int segments = 6;    // at the match level
    bool swings = true;  // with the ponytail's bones
};

struct Haircut {
    std::vector<Lock> locks;
    std::vector<Tress> tresses;
};

Haircut haircutOf(Hairstyle style, const Head& head);

// How many degrees up the scalp the hair starts.
float hairlineAt(Sex sex, float around);

// The same well-spread value from 0 to 1 for the same number, so that every bake combs the hair alike.
float scatter(int number);

}  // namespace tennis::bake
