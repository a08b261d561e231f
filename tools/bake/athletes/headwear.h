#pragma once

#include "bake/athletes/head.h"

namespace tennis::bake {

// How many degrees up the scalp the edge of a cap lies. A scarf lies along the same line, and shows just below it.
float rimAt(float around);
inline constexpr float kScarfBelowRim = 6;
inline constexpr float kScarfAboveRim = 11;
inline constexpr float kRoomUnderHeadwear = 0.005f;  // metres, for hair

Levels capMesh(const Head& head);
Levels scarfMesh(const Head& head);

}  // namespace tennis::bake
