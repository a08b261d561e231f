#pragma once

#include "content/figures/pose.h"

// Attitudes for portraits and for the people around the court.
namespace tennis::poses {

inline constexpr Pose kReady{.pelvis{0, 0.95, -0.12},
                             .hips{24, 0, 0},
                             .chest{26, 0, 0},
                             .head{0, 0, 0},
                             .rightFoot{{0.42, 0, 0.14}, 12, 16},
                             .leftFoot{{-0.42, 0, 0.14}, 12, -16},
                             .racket{{-0.16, 1.5, 0.88}, {-0.38, 0.62, 0.66}, {-0.9, -0.1, -0.4}, {1, -0.6, -0.5}},
                             .freeArm{{-0.13, 1.2, 0.5}, {-1, -0.8, -0.3}}};

// On a seat 0.5 m high, with the hands on the thighs.
inline constexpr Pose kSitting{.pelvis{0, 0.62, 0},
                               .hips{-6, 0, 0},
                               .chest{6, 0, 0},
                               .head{4, 0, 0},
                               .rightFoot{{0.17, 0, 0.62}, 0, 8},
                               .leftFoot{{-0.17, 0, 0.62}, 0, -8},
                               .racket{{-0.26, 0.72, 0.72}, {-0.8, 0, 0.6}, {0, -1, 0}, {1, -0.6, -0.6}},
                               .freeArm{{-0.14, 0.76, 0.32}, {-1, -0.6, -0.6}}};

// A ball kid on one knee by the net, with both hands near the ground.
inline constexpr Pose kCrouching{.pelvis{0, 0.56, -0.2},
                                 .hips{42, 0, 0},
                                 .chest{62, 0, 0},
                                 .head{8, 0, 0},
                                 .rightFoot{{0.15, 0, -0.52}, 70, 4},
                                 .leftFoot{{-0.17, 0, 0.22}, 10, -4},
                                 .racket{{0.3, 0, 0.9}, {0, -0.45, 0.89}, {-1, 0, 0}, {1, 0, -0.6}},
                                 .freeArm{{-0.32, 0.3, 0.38}, {-1, 0, -0.6}}};

}  // namespace tennis::poses
