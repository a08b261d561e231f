#pragma once

#include "content/figures/rig.h"

namespace tennis {

class ClipPlayer;

enum class CourtSide { Player, Opponent };

// Each gives `root`, which carries the skeleton, a clip player.
// The two characters of a match hold their rackets at different distances, so each side has strokes of its own.
ClipPlayer& addMatchClips(Object& root, Sex sex, CourtSide side);
ClipPlayer& addStoreClips(Object& root, Sex sex);

}  // namespace tennis
