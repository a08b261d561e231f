#pragma once

#include "content/scenery/venue.h"
#include "engine/scene/object.h"

namespace tennis {

// Builds a stadium below `root` from its baked pieces, with its light. The ground is the children "Infield" and
// "Outfield", in the given hard-court colours.
void addScenery(Object& root, const Venue& venue, int color = 0);

}  // namespace tennis
