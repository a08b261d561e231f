#pragma once

#include "bake/common/studio.h"
#include "content/scenery/venue.h"

namespace tennis::bake {

Image courtPicture(Studio& studio, const Venue& venue, int color);
// Soft and dark enough for white lettering to stand on.
Image menuBackdrop(Studio& studio);

}  // namespace tennis::bake
