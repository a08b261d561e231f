#pragma once

#include "bake/sounds/wave.h"

namespace tennis::bake {

// One of the ways in which a struck thing rings.
struct Mode {
    float hertz;
    float gain;
    float decay;  // seconds
};
Wave ringing(const std::vector<Mode>& modes, float attackSeconds);
Wave noiseBurst(Filter band, float attackSeconds, float decaySeconds, unsigned seed);

Stereo racketStroke();
Stereo ballBounce();
Stereo ballInNet();

}  // namespace tennis::bake
