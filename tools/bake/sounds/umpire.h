#pragma once

#include <string>

#include "bake/sounds/wave.h"

namespace tennis::bake {

// The words as the stadium's loudspeakers give them, echo and all within `seconds`. Throws when they take longer.
Stereo umpireCall(const std::string& words, float seconds);

}  // namespace tennis::bake
