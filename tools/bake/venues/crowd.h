#pragma once

#include "bake/common/studio.h"
#include "bake/venues/venue_style.h"
#include "engine/render/mesh.h"

namespace tennis::bake {

// Every kind of spectator from several sides, each in the venue's own seat.
Image crowdAtlas(Studio& studio, const VenueStyle& style);
// The edges of the atlas's pictures, for the cards to follow.
Image crowdOutline(const Image& atlas);
// Billboards in the order in which the match camera needs them blended.
MeshData crowdSector(const VenueStyle& style, int tier, int sector);

}  // namespace tennis::bake
