#pragma once

#include "bake/athletes/head.h"

namespace tennis::bake {

// Legs and hands, which every top leaves bare.
Levels bareLimbs(const Anatomy& anatomy);

// The arms, shoulders and chest outside a top. `cover` is positive under the cloth.
Levels bareShoulders(const Head& head, const Field& cover);

}  // namespace tennis::bake
