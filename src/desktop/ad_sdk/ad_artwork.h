#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace tennis {

// One layer of an advert that is 1 wide, measured from its bottom left.
struct ArtworkLayer {
    std::string picture;  // empty for the plain plate
    Rect rect;
    Color color{1};
};

// The layers of one invented brand's advert, from back to front, arranged to suit any ratio of width to height.
// Successive numbers go round the brands.
std::vector<ArtworkLayer> composeArtwork(int brandNumber, float aspectRatio);

}  // namespace tennis
