#pragma once

#include "bake/athletes/head.h"

namespace tennis::bake {

// A shell over the scalp, with the style's locks lying on it and its tresses hanging from it.
Levels hairMesh(const Head& head, Hairstyle style);

// Presses hair flat under a scarf or a cap, and drops what a cap hides.
Levels fitted(const Levels& hair, const Head& head, HairFit fit);

Levels hangingHair(const Head& head, Hairstyle style);

}  // namespace tennis::bake
