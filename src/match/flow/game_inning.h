/*
 * Holds the running score and statistics of both sides for the whole program. The data lives in
 * two static tallies, and the longer per-side names below are references into them, so a write
 * through either name shows in the other. Being static, the numbers last from one match to the
 * next until something overwrites them.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/match_statistics.h"
#include "match/physics/stroke_kinds.h"

namespace tennis {

// One side's score and statistics.
struct Tally {
    int points = 0;  // 0 to 4 for love to advantage; a plain count in a tie-break
    int games = 0;
    int sets = 0;
    // Its length must match SETS_LARGEST_NUMBER, or the references below no longer compile.
    std::array<int, 5> gamesBySet{};

    int firstServeSum = 0;
    int firstServeSuccess = 0;
    float serveFastest = 0;  // km/h
    int aces = 0;
    int winners = 0;
    int BreakPointsSum = 0;
    int BreakPointsSuccess = 0;
    int TotalPointWon = 0;
};

// The score of the match. A small inning is a game and a big inning is a set.
class GameInning {
public:
    static constexpr int SETS_LARGEST_NUMBER = 5;
    // Indexed by points outside a tie-break: 3 gives 40 and 4 gives AD. A tie-break count can pass
    // 4, so it must not be used as an index here.
    static constexpr std::array<std::string_view, 5> scroresString{"0", "15", "30", "40", "AD"};

    static inline Tally player;
    static inline Tally opponent;
    static inline int currentSetsNumber = 0;  // from 0

    // Returns the live tally, not a copy, so callers can score through it. Whoever is not the
    // player counts as the opponent.
    static Tally& of(Contestant who) { return who == Contestant::PLAYER ? player : opponent; }

    // As a saved match keeps them.
    static SetScores setScores();
    // Returned by value, so the result is a snapshot that later points do not change.
    static MatchStatistics statistics();
    static void restore(const SetScores& sets);
    static void restore(const MatchStatistics& statistics);

    static inline int& player_scores = player.points;
    static inline int& PlayerWinSmallInningNum = player.games;
    static inline int& PlayerWinBigInningNum = player.sets;
    static inline std::array<int, SETS_LARGEST_NUMBER>& SetsStatistic_player = player.gamesBySet;
    static inline int& firstServeSum_player = player.firstServeSum;
    static inline int& firstServeSuccess_player = player.firstServeSuccess;
    static inline float& serveFastest_player = player.serveFastest;
    static inline int& aces_player = player.aces;
    static inline int& winners_player = player.winners;
    static inline int& BreakPointsSum_player = player.BreakPointsSum;
    static inline int& BreakPointsSuccess_player = player.BreakPointsSuccess;
    static inline int& TotalPointWon_player = player.TotalPointWon;

    static inline int& AI_player_scores = opponent.points;
    static inline int& AIPlayerWinSmallInningNum = opponent.games;
    static inline int& AIPlayerWinBigInningNum = opponent.sets;
    static inline std::array<int, SETS_LARGEST_NUMBER>& SetsStatistic_AI = opponent.gamesBySet;
    static inline int& firstServeSum_AI = opponent.firstServeSum;
    static inline int& firstServeSuccess_AI = opponent.firstServeSuccess;
    static inline float& serveFastest_AI = opponent.serveFastest;
    static inline int& aces_AI = opponent.aces;
    static inline int& winners_AI = opponent.winners;
    static inline int& BreakPointsSum_AI = opponent.BreakPointsSum;
    static inline int& BreakPointsSuccess_AI = opponent.BreakPointsSuccess;
    static inline int& TotalPointWon_AI = opponent.TotalPointWon;
};

}  // namespace tennis
