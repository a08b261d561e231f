#pragma once

#include <array>

#include "core/global_define.h"
#include "core/match_statistics.h"

namespace tennis {

// What is kept of a tournament that was left.
namespace tour_save {
enum : int { kNothing = -1, kDraw = 0, kMatch = 1 };
}

// The part of GameData that lets each tournament be left and continued. "Big innings" are sets and "small innings"
// games. With a tournament outside the tour, saves do nothing and reads give 0, or tour_save::kNothing for the state.
class GameDataSavedMatch {
public:
    template <class T>
    using PerTournament = std::array<T, GlobalDefine::worldTourNumber>;

    static inline PerTournament<int> worldTourSaveState{};
    // kOn while a saved draw was kept by the game alone, after a won round or a paid entry, and not by the player.
    static inline PerTournament<int> worldTourSaveKept{};
    static inline PerTournament<int> worldTourSaveCurrentMatchNumber{};
    static inline PerTournament<int> worldTourSaveCurrentAInumber{};
    static inline PerTournament<int> worldTourSaveBigInning_AI{};
    static inline PerTournament<int> worldTourSaveBigInning_Player{};
    static inline PerTournament<int> worldTourSaveSmallInning_AI{};
    static inline PerTournament<int> worldTourSaveSmallInning_Player{};
    static inline PerTournament<int> worldTourSaveScore_Player{};
    static inline PerTournament<int> worldTourSaveScore_AI{};
    static inline PerTournament<int> worldTourSaveAIPlayerServer{};
    // The first characters of the draw's sixteen matches, then the second ones.
    static inline PerTournament<std::array<int, GlobalDefine::AI_NUMBER>> worldTourSaveAIPLayers{};
    static inline PerTournament<int> worldTourSaveIsTieBreak{};
    static inline PerTournament<int> worldTourSaveIs4vs4{};
    static inline PerTournament<int> worldTourSaveIs3Sets{};
    static inline PerTournament<int> worldTourSaveCurrentSetsNumber{};
    static inline PerTournament<std::array<int, kMaxSets>> worldTourSaveCurrentAISetsNumber{};
    static inline PerTournament<std::array<int, kMaxSets>> worldTourSaveCurrentPlayerSetsNumber{};
    static inline PerTournament<int> isSetDetermineVictory{};
    static inline PerTournament<MatchStatistics> worldTourSaveStatistics{};

    static void saveWorldTourSaveState(int tournament, int value);
    static void saveWorldTourSaveKept(int tournament, bool kept);
    static void saveWorldTourSaveCurrentMatchNumber(int tournament, int value);
    static void saveWorldTourSaveAINumber(int tournament, int value);
    static void saveWorldTourSaveBigInningAI(int tournament, int value);
    static void saveWorldTourSaveBigInningPlayer(int tournament, int value);
    static void saveWorldTourSaveSmallInningAI(int tournament, int value);
    static void saveWorldTourSaveSmallInningPlayer(int tournament, int value);
    static void saveWorldTourSaveScoresPlayer(int tournament, int value);
    static void saveWorldTourSaveScoresAI(int tournament, int value);
    static void saveWorldTourSaveAIPlayerServer(int tournament, int value);  // 1 the player, -1 the opponent

    static int readWorldTourSaveState(int tournament);  // a damaged save reads as none
    static bool readWorldTourSaveKept(int tournament);
    static int readWorldTourSaveCurrentMatchNumber(int tournament);
    static int readWorldTourSaveAINumber(int tournament);
    static int readWorldTourSaveBigInningAI(int tournament);
    static int readWorldTourSaveBigInningPlayer(int tournament);
    static int readWorldTourSaveSmallInningAI(int tournament);
    static int readWorldTourSaveSmallInningPlayer(int tournament);
    static int readWorldTourSaveScoresPlayer(int tournament);
    static int readWorldTourSaveScoresAI(int tournament);
    static int readWorldTourSaveAIPlayerServer(int tournament);

    // Both work on the tournament's row of worldTourSaveAIPLayers.
    static void saveWorldTourSaveAIPlayers(int tournament);
    static void readWorldTourSaveAIPlayers(int tournament);

    // A continued match keeps the options that it began with, so the reset makes them the current ones again.
    static void saveWorldTourSaveGameOption(int tournament);
    static void resetWorldTourSaveGameOption(int tournament);

    static void saveWorldTourSaveStatists(int tournament, const SetScores& sets);
    [[nodiscard]] static SetScores resetWorldTourSaveStatists(int tournament);
    static void saveWorldTourStatistInfo(int tournament, const MatchStatistics& statistics);
    [[nodiscard]] static MatchStatistics ResetWorldTourStatistInfo(int tournament);
    static void saveWorldTourSaveIsSetDetermineVictory(int tournament, bool inTieBreak);
    [[nodiscard]] static bool readWorldTourSaveIsSetDetermineVictory(int tournament);

    static void resetWorldTourSaveState();
};

}  // namespace tennis
