#pragma once

#include <array>
#include <string_view>

#include "core/global_define.h"
#include "core/stored_values.h"

namespace tennis {

// The part of GameData that holds the world ranking and the player's way through the tour. The ranking has one slot
// for each character, the player's own among them.
class GameDataTour {
public:
    using Ranking = std::array<int, GlobalDefine::AI_NUMBER>;
    using TournamentFlags = std::array<int, GlobalDefine::worldTourNumber>;

    static constexpr std::string_view AI_SUM_SCORES_NAME = "player_sum_scores";
    static constexpr std::string_view SCORES_RANKING_NAME = "scores_ranking";
    static constexpr std::string_view WORLD_RANKING_NAME = "world_ranking";
    static constexpr std::string_view SCORES_RANKING_BEFORE_NAME = "scores_ranking_before_save";
    static constexpr std::string_view WORLD_TOUR_LOCK_NAME = "World_Tour_Lock";
    static constexpr std::string_view WORLD_TOUR_HAS_PASS_NAME = "World_Tour_Has_Passed";
    static constexpr std::string_view WORLD_TOUR_WIN_CHAMPION_NAME = "WORLD_TOUR_WIN_CHAMPION";

    static constexpr Ranking RANKING_DEFAULT_VALUE = ascending<GlobalDefine::AI_NUMBER>();
    static constexpr TournamentFlags WORLD_TOUR_LOCK_DEFAULT_VALUE{-1, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    static constexpr TournamentFlags WORLD_TOUR_HAS_PASS_DEFAULT_VALUE = filled<GlobalDefine::worldTourNumber>(kOff);
    static constexpr TournamentFlags WORLD_TOUR_WIN_CHAMPION_DEFAULT_VALUE = WORLD_TOUR_HAS_PASS_DEFAULT_VALUE;

    static inline Ranking AICurrentScores{};                      // points, by slot
    static inline Ranking scoresRanking = RANKING_DEFAULT_VALUE;  // place from 1, by slot; from 0 until first ranked
    static inline Ranking worldRanking = RANKING_DEFAULT_VALUE;   // slots, best first
    static inline Ranking scoresRankingBefore{};                  // places when the current tournament was entered
    static inline Ranking tmpScores{};
    static inline Ranking tmpRanking{};
    static inline TournamentFlags worldTourLock = WORLD_TOUR_LOCK_DEFAULT_VALUE;
    static inline TournamentFlags worldTourHasPass = WORLD_TOUR_HAS_PASS_DEFAULT_VALUE;
    static inline TournamentFlags worldTourHasWinChampion = WORLD_TOUR_WIN_CHAMPION_DEFAULT_VALUE;

    static Ranking& readAICurrentScores();
    static void saveAICurrentScores(const Ranking& newScore = AICurrentScores);  // and ranks
    static void ScoresSystemRanking();
    static Ranking& readRankingScores();
    static void saveRankingScores(const Ranking& newPlaces = scoresRanking);
    static Ranking& readWorldRanking();
    static void saveWorldRanking(const Ranking& newSlots = worldRanking);
    static Ranking& readScoresRankingBefore();
    static void saveScoresRankingBefore();

    static TournamentFlags& readWorldTourLock();
    static void SaveWorldTourLock(const TournamentFlags& newLock);
    static void SetUnlockNext();
    static TournamentFlags& readWorldTourHasPass();
    static void saveWorldTourHasPass(const TournamentFlags& newPass);
    static void saveWorldTourHasPass(int index);  // the first pass of a tournament opens the next locked one
    static TournamentFlags& readWorldTourWinChampion();
    static void saveWorldTourWinChampion(int index);
    static void resetWorldTourWinChampion();
};

}  // namespace tennis
