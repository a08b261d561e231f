#pragma once

#include <span>

#include "engine/base/random.h"

namespace tennis {

// Deals the first order.size() characters of `pool` onto the cards of a ring, from the last card to the first.
inline void dealRingOrder(std::span<int> pool, std::span<int> order) {
    rng::reseedFromClock();
    for (std::size_t card = order.size(); card-- > 0;) {
        int& drawn = pool[static_cast<std::size_t>(rng::range(0, static_cast<int>(card)))];
        order[card] = drawn;
        drawn = pool[card];
    }
}

}  // namespace tennis
