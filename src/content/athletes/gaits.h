#pragma once

#include "content/athletes/motion.h"

namespace tennis {

// Running forwards and backwards, and stepping to either side. All are on the spot: the movers supply the travel.
std::vector<Motion> runningMotions();

Motion walkingMotion();

}  // namespace tennis
