/*
 * Turns the rounds won in the current tournament into a stage text, points and a coin prize. The
 * rounds won index one of two tables, so the rows must stay in the order of play. The prize is
 * rounded when the stage is asked for, not in the tables.
 */
#include "screens/match/tour_stage.h"

#include <array>

#include "match/flow/game_rule.h"
#include "screens/menus/draw_rules.h"

namespace tennis {
namespace {

struct StageRow {
    std::string_view text;
    int points;
    // A reference, so the coins are read from GameRule when the stage is worked out, whereas the
    // points are copied into the table.
    const int& share;
};

constexpr std::string_view kFirstRound = "You are in first round!";
constexpr std::string_view kQuarterFinal = "You are the quarter final!";
constexpr std::string_view kSemiFinal = "You are the semi-final!";
constexpr std::string_view kRunnerUp = "You are the runner-up!";
constexpr std::string_view kChampion = "You are the champion!";

// From the first round on.
constexpr std::array k1000Stages{
    StageRow{kFirstRound, GameRule::scoresWTSixteenPlace, GameRule::coinWTSixteenPlace},
    StageRow{kQuarterFinal, GameRule::scoresWTEightPlace, GameRule::coinWTEightPlace},
    StageRow{kSemiFinal, GameRule::scoresWTFourPlace, GameRule::coinWTFourPlace},
    StageRow{kRunnerUp, GameRule::scoresWTSecondPlace, GameRule::coinWTSecondPlace},
    StageRow{kChampion, GameRule::scoresWTChampionPlace, GameRule::coinWTChampionPlace},
};
// One row longer than the other table, because of the second round: two rounds won mean the
// quarter final here but the semi-final there.
constexpr std::array kSlamStages{
    StageRow{kFirstRound, GameRule::scoresGSThirtyTwoPlace, GameRule::coinGSThirtyTwoPlace},
    StageRow{"You are in second round!", GameRule::scoresGSSixteenPlace, GameRule::coinGSSixteenPlace},
    StageRow{kQuarterFinal, GameRule::scoresGSEightPlace, GameRule::coinGSEightPlace},
    StageRow{kSemiFinal, GameRule::scoresGSFourPlace, GameRule::coinGSFourPlace},
    StageRow{kRunnerUp, GameRule::scoresGSSecondPlace, GameRule::coinGSSecondPlace},
    StageRow{kChampion, GameRule::scoresGSChampionPlace, GameRule::coinGSChampionPlace},
};

// The organisers are generous: anything above 400 is rounded up.
int toThousands(int coins) {
    // The integer division does the rounding: 1400 gives 1999 / 1000 = 1, so 1000, while 1401
    // gives 2000. A share of 400 or less comes to 0.
    return (coins + 599) / 1000 * 1000;
}

}  // namespace

std::optional<TourStage> TourStage::reached() {
    const int roundsWon = draw_rules::currentRound() - draw_rules::firstRound();
    // This has to come before the lookup, because the array's index operator checks no range.
    // prizeReached() turns the missing stage into a prize of 0.
    if (roundsWon < 0 || draw_rules::currentRound() > draw_rules::kTitleWon) return std::nullopt;
    const StageRow& row =
        GameRule::currentGameMode == GameRule::WT_1000 ? k1000Stages[roundsWon] : kSlamStages[roundsWon];
    return TourStage{row.text, row.points, toThousands(row.share)};
}

}  // namespace tennis
