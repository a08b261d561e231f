#pragma once

#include "content/athletes/motion.h"

namespace tennis {

// Waiting for the ball. Every stroke starts from here and comes back here.
inline constexpr Attitude kReadyStance{
    .body{{{0, 0.99, -0.1}, 22, 0, 0, 0, {2, 0}}, {{0.38, 0, 0.14}, 10, 14}, {{-0.38, 0, 0.14}, 10, -14}},
    .arms{{{0.06, -0.36, 0.4}, {-0.28, 0.6, 0.75}, {-0.92, -0.1, -0.3}, {1, -0.8, -0.4}},
          {{-0.1, -0.3, 0.4}, {-1, -0.8, -0.3}, 1}}};

// Both idles of a match, and both celebrations.
std::vector<Motion> stanceMotions();

// At ease with a hand on the hip, breathing.
Motion standingMotion();

}  // namespace tennis
