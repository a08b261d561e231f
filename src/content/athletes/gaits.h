#pragma once

#include "content/athletes/motion.h"

namespace tennis {

// The movers' usual speeds over the speeds at which they play these clips, in m/s. A planted foot goes backwards at
// just this rate, and so stands still on the court.
inline constexpr float kRunPace = 4.8f / 1.3f;
inline constexpr float kBackPace = 4.8f;
inline constexpr float kSidePace = 3.5f / 1.3f;

// Running forwards and backwards, and stepping to either side. All are on the spot: the movers supply the travel.
std::vector<Motion> runningMotions();

Motion walkingMotion();

}  // namespace tennis
