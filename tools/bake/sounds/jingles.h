#pragma once

#include "bake/sounds/wave.h"

// Everything here is in the key of the menu's tune, since much of it is heard over that.
namespace tennis::bake {

Stereo buttonTap();
Stereo backTap();
Stereo coins();
Stereo purchase();

Stereo smallVictory();
Stereo greatVictory();
Stereo defeat();
Stereo setback();

}  // namespace tennis::bake
