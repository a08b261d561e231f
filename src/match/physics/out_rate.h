#pragma once

#include "engine/base/random.h"

namespace tennis {

// A whole percentage from 0 to 99, as a fraction.
inline float drawPercent() {
    return static_cast<float>(rng::range(0, 100)) / 100;
}

// Sends risky strokes out by chance, but never so often that their share rises above that chance.
struct OutRate {
    float p_theoratical;
    int outCount = 0;
    int hitCount = 0;

    bool drawOut() {
        const float shareIfOut = static_cast<float>(outCount + 1) / static_cast<float>(hitCount + 1);
        const bool out = drawPercent() < p_theoratical && shareIfOut <= p_theoratical;
        ++hitCount;
        if (out) ++outCount;
        return out;
    }
};

}  // namespace tennis
