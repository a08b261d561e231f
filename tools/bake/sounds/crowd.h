#pragma once

#include "bake/sounds/wave.h"

namespace tennis::bake {

// Each is levelled alike, so that they mix by plain gains.
Stereo applause(float seconds, int people);
Stereo gasp();
Stereo groan(float seconds);
Stereo cheer(float seconds);

}  // namespace tennis::bake
