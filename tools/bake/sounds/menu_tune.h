#pragma once

#include "bake/sounds/wave.h"

namespace tennis::bake {

// An easy bossa nova in D major: thirty-two bars that lead back into themselves.
Stereo menuTune();

}  // namespace tennis::bake
