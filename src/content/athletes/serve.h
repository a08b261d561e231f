#pragma once

#include "content/athletes/motion.h"

namespace tennis {

// Waiting to serve, bouncing the ball, the toss and the serve itself.
std::vector<Motion> serveMotions(const Rig& rig);

}  // namespace tennis
