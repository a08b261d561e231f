#pragma once

#include "content/figures/pose.h"

// Attitudes for portraits and for the people around the court.
namespace tennis::poses {

// At ease, with the free hand on the hip.
inline constexpr Pose kStanding{.pelvis{0.03, 1.125, 0},
                                .hips{0, 8, 4},
                                .chest{-2, -4, -3},
                                .head{2, 4, 2},
                                .rightFoot{{0.15, 0, 0.14}, 0, 12},
                                .leftFoot{{-0.24, 0, 0.24}, 0, -22},
                                .racket{{-0.02, 0.66, 0.46}, {-0.58, -0.62, 0.52}, {-0.7, 0.1, -0.7}, {0.4, 0, -1}},
                                .freeArm{{-0.245, 1.2, 0.05}, {-1, 0, -0.5}}};

inline constexpr Pose kReady{.pelvis{0, 0.95, -0.12},
                             .hips{24, 0, 0},
                             .chest{26, 0, 0},
                             .head{0, 0, 0},
                             .rightFoot{{0.42, 0, 0.14}, 12, 16},
                             .leftFoot{{-0.42, 0, 0.14}, 12, -16},
                             .racket{{-0.16, 1.5, 0.88}, {-0.38, 0.62, 0.66}, {-0.9, -0.1, -0.4}, {1, -0.6, -0.5}},
                             .freeArm{{-0.13, 1.2, 0.5}, {-1, -0.8, -0.3}}};

inline constexpr Pose kForehand{.pelvis{-0.3, 0.98, -0.36},
                                .hips{10, 18, 0},
                                .chest{12, 2, -7},
                                .head{12, 38, 0},
                                .rightFoot{{0.16, 0, -0.62}, 42, 38},
                                .leftFoot{{-0.56, 0, 0.16}, 0, 14},
                                .racket{{0.8, 1.3, 0}, {0.96, 0.27, 0}, {0, 0, 1}, {0.3, -1, -0.6}},
                                .freeArm{{-0.5, 1.4, 0.2}, {-1, -1, -0.3}}};

// In the air, at full stretch.
inline constexpr Pose kServe{.pelvis{-0.02, 1.5, -0.18},
                             .hips{4, 22, 6},
                             .chest{8, 12, 24},
                             .head{-30, 5, 8},
                             .rightFoot{{0.1, 0.48, -0.56}, 65, 25},
                             .leftFoot{{-0.1, 0.34, -0.06}, 52, 15},
                             .racket{{0.2, 3.3, 0}, {-0.06, 1, 0.08}, {0, 0, 1}, {1, 0, -0.3}},
                             .freeArm{{-0.1, 1.62, 0.16}, {-0.8, -1, 0}}};

// On a seat 0.5 m high, with the hands on the thighs.
inline constexpr Pose kSitting{.pelvis{0, 0.62, 0},
                               .hips{-6, 0, 0},
                               .chest{6, 0, 0},
                               .head{4, 0, 0},
                               .rightFoot{{0.17, 0, 0.62}, 0, 8},
                               .leftFoot{{-0.17, 0, 0.62}, 0, -8},
                               .racket{{-0.26, 0.72, 0.72}, {-0.8, 0, 0.6}, {0, -1, 0}, {1, -0.6, -0.6}},
                               .freeArm{{-0.14, 0.76, 0.32}, {-1, -0.6, -0.6}}};

// Both arms in the air.
inline constexpr Pose kCheering{.pelvis{0, 1.13, 0},
                                .hips{-2, 0, 0},
                                .chest{-9, 0, 0},
                                .head{-16, 0, 0},
                                .rightFoot{{0.24, 0, 0.15}, 0, 14},
                                .leftFoot{{-0.24, 0, 0.15}, 0, -14},
                                .racket{{0.52, 2.8, -0.14}, {0.05, 0.93, -0.36}, {-0.9, 0.2, 0.4}, {1, -0.3, 0.3}},
                                .freeArm{{-0.5, 2.24, 0.05}, {-1, -0.3, 0.3}}};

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
