#pragma once

#include <array>

namespace tennis {

struct TourDraw {
    // The pairs of character indices that meet at the current stage come first. Row 0 is the player, then the opponent.
    static inline std::array<std::array<int, 2>, 16> playerVsAI{};
};

}  // namespace tennis
