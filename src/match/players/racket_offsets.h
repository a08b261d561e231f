#pragma once

#include "engine/base/math.h"

namespace tennis {

// From a character's origin to the ball at contact, in metres along the court's axes.
struct RPsituate {
    Vec3 highPressureHigh;
    Vec3 highPressureLow;
    Vec3 backhandHighBlock;
    Vec3 backhandLowAfterLand;
    Vec3 forehandHighBlock;
    Vec3 forehandLowAfterLand;
    Vec3 lefthandVolley;
    Vec3 rightVolley;
};

// The player faces -z, so the racket hand is at smaller x.
inline constexpr RPsituate kPlayerRacketOffsets{
    .highPressureHigh = {0.2f, 3.3f, 0},
    .highPressureLow = {-0.2f, 2.6f, 0},
    .backhandHighBlock = {1, 1.5f, 0},
    .backhandLowAfterLand = {1.2f, 1.3f, 0},
    .forehandHighBlock = {-1, 1.6f, 0},
    .forehandLowAfterLand = {-0.8f, 1.3f, 0},
    .lefthandVolley = {1, 1.3f, 0},
    .rightVolley = {-1.05f, 1.3f, 0},
};

inline constexpr RPsituate kOpponentRacketOffsets{
    .highPressureHigh = {-0.2f, 3.3f, 0},
    .highPressureLow = {0.2f, 2.6f, 0},
    .backhandHighBlock = {-1.2f, 1.5f, 0},
    .backhandLowAfterLand = {-1.1f, 1.3f, 0},
    .forehandHighBlock = {1.1f, 1.6f, 0},
    .forehandLowAfterLand = {1.1f, 1.3f, 0},
    .lefthandVolley = {-1.15f, 1.3f, 0},
    .rightVolley = {1.1f, 1.3f, 0},
};

}  // namespace tennis
