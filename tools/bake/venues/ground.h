#pragma once

#include "bake/common/studio.h"
#include "bake/venues/pieces.h"

namespace tennis::bake {

// A seamless tile of a surface, seen from close by.
Image grainTile(CourtSurface surface, Color color);
// Shadows, mowing and wear over the whole floor, as a multiplier in which 0.5 changes nothing.
Image groundMap(Studio& studio, const VenueStyle& style, const Pieces& pieces);

}  // namespace tennis::bake
