/*
 * Checks how a tournament draw is built, carried from round to round, redrawn and restored. The
 * draw is one global table with a match in each row: row 0 belongs to the player, who stands in
 * column 0, and in the other rows column 0 holds the favourite, who goes through. enter() sets the
 * character, tournament and first round before prepareRound() fills the table, and winRound()
 * advances the round and fills it again.
 */
#include "screens/menus/draw_rules.h"

#include <set>

#include "core/game_data.h"
#include "match/flow/game_rule.h"
#include "match/flow/tour_draw.h"
#include "support/engine_test.h"

namespace tennis {
namespace {

using namespace draw_rules;
using ::testing::AllOf;
using ::testing::AnyOf;
using ::testing::Ge;
using ::testing::Le;

constexpr int k1000Event = 0;
constexpr int kGrandSlam = 2;

// A reference to the game's own table, so a test that writes here changes what the next
// prepareRound() reads.
auto& draw = TourDraw::playerVsAI;

class DrawRules : public EngineTest {
protected:
    void SetUp() override { launch(); }

    static void enter(int tournament, int player) {
        GameData::saveChooseWhichPlayer(player);
        GameData::saveWorldTourMode(tournament);
        GameRule::currentGameMode = tournament == k1000Event ? GameRule::WT_1000 : GameRule::GRAND_SLIM;
        GameRule::WT1000CurrentMatch = kLastSixteen;
        GameRule::GSCurrentMatch = kLastThirtyTwo;
        prepareRound();
    }

    static void winRound() {
        // The conditional yields the counter itself and not a copy, so the increment reaches the
        // one for the current mode.
        ++(GameRule::currentGameMode == GameRule::WT_1000 ? GameRule::WT1000CurrentMatch : GameRule::GSCurrentMatch);
        prepareRound();
    }

    // Round 0 has 16 matches, and each later round half as many: 8, 4, 2 and 1.
    static int rows() { return 16 >> currentRound(); }

    static std::set<int> entrants(std::initializer_list<int> columns = {0, 1}) {
        std::set<int> found;
        for (int row = 0; row < rows(); ++row) {
            for (const int column : columns)
                found.insert(draw[row][column]);
        }
        return found;
    }
};

TEST_F(DrawRules, EveryRoundIsMadeOfTheFavouritesOfTheOneBefore) {
    for (int player = 0; player < GlobalDefine::AI_NUMBER; ++player) {
        for (const int tournament : {k1000Event, kGrandSlam}) {
            enter(tournament, player);
            // A set drops duplicates, so the full count also proves that no character is drawn
            // twice.
            EXPECT_EQ(entrants().size(), tournament == k1000Event ? 16u : 32u);
            EXPECT_THAT(GameData::scoresRanking[draw[0][1]], AllOf(Ge(23), Le(31)));
            while (currentRound() < kFinal) {
                // Row 0 is left out because the player stands there whatever their strength.
                // Elsewhere the favourite's number may exceed the other's by one at most: 5
                // against 4 passes, 6 against 4 does not.
                for (int row = 1; row < rows(); ++row)
                    EXPECT_LE(draw[row][0], draw[row][1] + 1);
                // These have to be copies, since winRound() overwrites the table.
                const auto before = draw;
                const auto winners = entrants({0});
                winRound();
                ASSERT_EQ(entrants(), winners);
                EXPECT_EQ(draw[0][0], player);
                if (currentRound() == kSemiFinal) {
                    EXPECT_THAT(draw[0][1], AnyOf(before[1][0], before[2][0]));
                }
            }
        }
    }
}

TEST_F(DrawRules, ThePlayerIsSparedTheBestWhileSomeoneWeakerIsLeft) {
    for (const auto& [winners, opponent] :
         {std::pair{std::array{0, 1, 3, 4, 9, 2, 5}, 4}, {{2, 1, 3, 0, 1, 2, 3}, 2}}) {
        enter(k1000Event, 20);
        for (int row = 1; row < 8; ++row)
            draw[row][0] = winners[row - 1];
        winRound();
        EXPECT_EQ(draw[0][1], opponent);
    }
}

TEST_F(DrawRules, ARedrawKeepsToTheCurrentRound) {
    enter(kGrandSlam, 5);
    winRound();
    winRound();
    const auto quarterFinalists = entrants();
    // After two wins eight entrants remain, seven besides the player. Only four of them may turn
    // up as opponents, and 50 redraws give each the chance to appear.
    std::set<int> opponents;
    for (int pause = 0; pause < 50; ++pause) {
        redrawOpponent();
        opponents.insert(GameData::readCurrentAINumber());
        ASSERT_EQ(entrants(), quarterFinalists);
    }
    EXPECT_EQ(opponents.size(), 4u);
}

TEST_F(DrawRules, ASavedDrawComesBackWithANewCharacterInThePlayersPlace) {
    enter(kGrandSlam, 5);
    saveComingMatch();
    auto expected = draw;
    // The character who stood at row 9 becomes the new player, and the old player, 5, takes the
    // place left there.
    std::swap(expected[0][0], expected[9][1]);

    // Entering again replaces the whole table with a fresh draw, so the match below can only come
    // from what was saved.
    enter(kGrandSlam, expected[0][0]);
    ASSERT_TRUE(restoreSaved());
    EXPECT_EQ(draw, expected);
}

}  // namespace
}  // namespace tennis
