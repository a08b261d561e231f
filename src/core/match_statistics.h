/*
 * Plain counters for a match and the games of its sets, all starting at zero and comparable as
 * whole values.
 */
#pragma once

#include <array>

namespace tennis {

// Also sizes the rows of set scores in GameDataSavedMatch, so the two change together.
inline constexpr int kMaxSets = 5;

// The games of each set, as a saved match keeps them.
struct SetScores {
    int currentSetsNumber = 0;  // from 0
    std::array<int, kMaxSets> SetsStatistic_player{};
    std::array<int, kMaxSets> SetsStatistic_AI{};

    // Compares the sets not yet played too, so leftovers there make two scores unequal.
    bool operator==(const SetScores&) const = default;
};

struct MatchStatistics {
    int firstServeSum_player = 0;
    int firstServeSuccess_player = 0;
    int firstServeSum_AI = 0;
    int firstServeSuccess_AI = 0;
    float serveFastest_player = 0;
    float serveFastest_AI = 0;
    int aces_player = 0;
    int aces_AI = 0;
    int winners_player = 0;
    int winners_AI = 0;
    int BreakPointsSum_player = 0;
    int BreakPointsSuccess_player = 0;
    int BreakPointsSum_AI = 0;
    int BreakPointsSuccess_AI = 0;
    int TotalPointWon_player = 0;
    int TotalPointWon_AI = 0;

    bool operator==(const MatchStatistics&) const = default;
};

}  // namespace tennis
