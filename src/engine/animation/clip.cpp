/*
 * Bends the fraction of the way between two keys before sample() mixes their values.
 */
#include "engine/animation/clip.h"

namespace tennis {

float applyEase(Ease ease, float fraction) {
    const float left = 1 - fraction;
    switch (ease) {
        // Holds the key's value until the next key's time, when sample() moves on to that key.
        case Ease::Step: return 0;
        case Ease::In: return fraction * fraction * fraction;
        case Ease::Out: return 1 - left * left * left;
        case Ease::InOut: return glm::smoothstep(0.0f, 1.0f, fraction);
        case Ease::Linear: break;
    }
    return fraction;
}

}  // namespace tennis
