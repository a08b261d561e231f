#pragma once

#include <optional>
#include <string_view>

namespace tennis {

// How far the player has come in the current tournament, and what that is worth.
struct TourStage {
    std::string_view text;
    int points = 0;
    int prize = 0;  // coins, in whole thousands

    static std::optional<TourStage> reached();
    static int prizeReached() { return reached().value_or(TourStage{}).prize; }
};

}  // namespace tennis
