#pragma once

#include "content/athletes/motion.h"

namespace tennis {

struct SideTuning;

// The READY and the HIT of all twelve strokes, fitted to one character's racket offsets.
std::vector<Motion> strokeMotions(const SideTuning& side);

}  // namespace tennis
