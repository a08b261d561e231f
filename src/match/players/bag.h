#pragma once

#include <array>

#include "engine/base/random.h"

namespace tennis {

// Ten equally likely choices.
using Row = std::array<int, 10>;

inline int pickFrom(const Row& row) {
    return row[rng::range(0, static_cast<int>(row.size()))];
}

// Deals a row's entries in random order, so that the mix of choices over a point follows the row.
class Bag {
public:
    void fill(const Row& row) {
        entries_ = row;
        count_ = static_cast<int>(row.size());
    }

    // Refills from `row` first when no more than `reserve` entries are left.
    int draw(const Row& row, int reserve = 0) {
        if (count_ <= reserve) fill(row);
        rng::reseedFromClock();
        int& slot = entries_[rng::range(0, count_)];
        const int drawn = slot;
        slot = entries_[--count_];
        return drawn;
    }

private:
    Row entries_{};
    int count_ = 0;
};

}  // namespace tennis
