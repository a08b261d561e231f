#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/math.h"
#include "match/physics/stroke_kinds.h"

namespace tennis {

// The rules of tennis and of the world tour.
class GameRule {
public:
    // The opponent serves from 1 and 2, the player from 3 and 4.
    enum class servePlace { SERVE_PLACE_1_RIGHT, SERVE_PLACE_2_LEFT, SERVE_PLACE_3_LEFT, SERVE_PLACE_4_RIGHT };
    enum class GameWinMode { THREE_TWO_WIN, FIVE_THREE_WIN };
    enum class GameMode { WT_1000, GRAND_SLIM, QUICK_PLAYER, TRANNING };
    using servePlayer = Contestant;
    using failPlayer = Contestant;
    using enum servePlace;
    using enum GameWinMode;
    using enum GameMode;
    using enum Contestant;

    static inline servePlace serve_place = SERVE_PLACE_4_RIGHT;
    static inline servePlayer serve_player = PLAYER;
    static inline servePlayer firstServePlayer = PLAYER;
    static inline failPlayer fail_Player = PLAYER;  // who lost the point
    static inline failPlayer lastWinner = PLAYER;   // of the last match that was decided
    static inline int currentServeFailNum = 0;
    static inline bool isSetDetermineVictory = false;  // a tie-break is being played
    static inline bool isDetermineEnable = true;       // this match has tie-breaks
    static inline GameWinMode currentGameWinMode = THREE_TWO_WIN;
    static inline GameMode currentGameMode = QUICK_PLAYER;
    static inline GameMode lastGameMode = QUICK_PLAYER;
    static inline int quickPlayerSetNumber = 1;  // best of 1, 3 or 5 games

    static inline bool shouldShowGameOver = false;  // the tournament ends with this match
    static inline int playerBeforeMatchRanking = -1;
    static inline int playerAfterMatchRanking = -1;
    // The round: 0 has 32 players, 4 is the final and 5 is the title. A 1000 tournament starts at 1.
    static inline int WT1000CurrentMatch = 0;
    static inline int GSCurrentMatch = -1;

    static constexpr int kTournamentCount = 14;
    template <class T>
    using PerTournament = std::array<T, kTournamentCount>;

    static constexpr PerTournament<std::string_view> WorldTourNameFirstPart{
        "Indian Wells", "Miami",  "Australia",  "Monte Carlo", "Madrid",   "Rome",  "France",
        "UK",           "Canada", "Cincinnati", "US",          "Shanghai", "Paris", "London"};
    static constexpr PerTournament<std::string_view> WorldTourNameSecondPart{
        "1000",       "1000", "Grand Slam", "1000",       "1000", "1000", "Grand Slam",
        "Grand Slam", "1000", "1000",       "Grand Slam", "1000", "1000", "1000"};
    // True for a 1000 tournament.
    static constexpr PerTournament<bool> WorldTourMode{true,  true, false, true,  true, true, false,
                                                       false, true, true,  false, true, true, true};
    // 0 and 3 are hard courts, 1 is grass and 2 is clay. Only hard courts have a colour.
    static constexpr PerTournament<int> WorldTourGroud{0, 3, 0, 2, 2, 2, 2, 1, 0, 3, 3, 0, 0, 1};
    static constexpr PerTournament<int> WorldTourGroundColor{4, 1, 0, -1, -1, -1, -1, -1, 0, 1, 4, 0, 2, -1};
    static constexpr PerTournament<int> WorldTourBuyIn{250000, 165000, 607000, 160000,  200000, 160000, 525000,
                                                       662000, 130000, 135000, 1000000, 167000, 160000, 437000};
    static constexpr PerTournament<int> WorldTourSumCoin{3000000,  1980000, 9720000,  1920000, 2400000,
                                                         1920000,  8400000, 10600000, 1560000, 1620000,
                                                         16000000, 2010000, 1920000,  5250000};

    // Prizes in coins, worked out afresh when a tournament is chosen.
    static inline int WT_SumCoin = 200000;
    static inline int coinWTChampionPlace = 550;
    static inline int coinWTSecondPlace = 450;
    static inline int coinWTFourPlace = 350;
    static inline int coinWTEightPlace = 250;
    static inline int coinWTSixteenPlace = 150;
    static inline int GS_SumCoin = 100000;
    static inline int coinGSChampionPlace = 600;
    static inline int coinGSSecondPlace = 500;
    static inline int coinGSFourPlace = 400;
    static inline int coinGSEightPlace = 300;
    static inline int coinGSSixteenPlace = 200;
    static inline int coinGSThirtyTwoPlace = 100;

    static constexpr std::array<int, 3> quickPlayAddMoney{2000, 6000, 10000};
    static constexpr int saveCostCoin = 3000;

    // The ranking points that a character holds in all for finishing at each stage.
    static constexpr int scoresWTChampionPlace = 1000;
    static constexpr int scoresWTSecondPlace = 600;
    static constexpr int scoresWTFourPlace = 360;
    static constexpr int scoresWTEightPlace = 180;
    static constexpr int scoresWTSixteenPlace = 90;
    static constexpr int scoresGSChampionPlace = 2000;
    static constexpr int scoresGSSecondPlace = 1200;
    static constexpr int scoresGSFourPlace = 600;
    static constexpr int scoresGSEightPlace = 300;
    static constexpr int scoresGSSixteenPlace = 150;
    static constexpr int scoresGSThirtyTwoPlace = 75;

    static constexpr bool isTour(GameMode mode) { return mode == WT_1000 || mode == GRAND_SLIM; }
    static bool isTour() { return isTour(currentGameMode); }
    static bool isTraining() { return currentGameMode == TRANNING; }
    static void SaveGameMode(GameMode mode) { lastGameMode = std::exchange(currentGameMode, mode); }

    // Awards the point to the rival of fail_Player, with everything that follows from it.
    static void CountPlayerAndAIplayerScores();
    // Whether that point ended a game, the game a set, and the set the match.
    static bool JudgeWinOneMatch();
    static bool JudgeWinBigMatch();
    static bool JudgeWinTheGame();
    static int startingGames();  // of each set: 4 with short sets on

    static void SetServePlace();
    static void ChangeServePlayer(servePlayer server);
    static void serveFromTheRight();
    static void ServeFailRestartServe();
    static Vec3 GetDestinationPoint();  // the middle of the far end of the service box

    // Credits the rest of the draw once the player is out of the tournament.
    static void CalculateLeftScores();
    static std::span<int> sortArray(std::span<int> a, int num);

    static std::string GetCoinString(std::int64_t num);  // "1,234,567"; empty for a debt

private:
    static bool creditRoundWon();  // true when that was the final
    static void refreshPlayerRanking();
    static void finishMatch();
    static void finishGame();
};

}  // namespace tennis
