
/*
 * Feeds the scoring rules with points and games written as strings of letters, with no ball in
 * play, and reads back the tallies, serve places, banners, statistics and tour points. Each letter
 * names a winner, which is turned into the loser that the rules expect. Most tests begin late in a
 * set to stay short. The counters are static and shared by the rules and the tests, and the
 * display is replaced by one that records banners.
 */
#include "core/game_data.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_rule.h"
#include "match/flow/match_display.h"
#include "match/flow/match_panels.h"
#include "match/flow/tour_draw.h"
#include "support/engine_test.h"

namespace tennis {
namespace {

using ::testing::ElementsAre;
using enum MatchDisplay::break_point;
using Panel = MatchPanels::ShowGameOverMode;
using Score = std::pair<int, int>;

// Stands in for the match display: it keeps the break, set and match point banners in order and
// ignores every other request.
class BannerLog : public MatchDisplay {
public:
    std::vector<break_point> banners;

    // The log is a member of the fixture, so it has plugged itself in before SetUp launches the
    // engine.
    BannerLog() { plugIn(); }

    void ShowBreakPoint(break_point kind) override { banners.push_back(kind); }
    void ShowVSscores() override {}
    void ChangeServeGUIPlace() override {}
    void ShowMiddle(middleGUITextState) override {}
    void ShowTennisSpeed() override {}
    void ShowHitOccasion() override {}
    void ShowBackspinOrTopspin(bool) override {}
};

// The player is character 31, and meets character 0 in a draw of 31 v 0, 1 v 30, 2 v 29 and so on.
class Scoring : public EngineTest {
protected:
    void SetUp() override {
        launch();
        GameData::Init();
        GameData::saveChooseWhichPlayer(31);
        GameData::AICurrentScores.fill(0);
        for (int row = 0; row < 16; ++row) {
            TourDraw::playerVsAI[row] = {row, 31 - row};
        }
        // The loop wrote this row as {0, 31}; here the player's character has to come first.
        TourDraw::playerVsAI[0] = {31, 0};
    }

    // One letter a point: p for the player, o for the opponent.
    static void play(std::string_view winners) {
        for (const char winner : winners) {
            // The rules are told who lost the point, so a p names the opponent.
            GameRule::fail_Player = winner == 'p' ? GameRule::AI_PLAYER : GameRule::PLAYER;
            GameRule::CountPlayerAndAIplayerScores();
            GameRule::SetServePlace();
        }
    }

    static void playGames(std::string_view winners) {
        for (const char winner : winners) {
            // Four points in a row win a game only from 0-0 and outside a tie-break.
            play(std::string(4, winner));
        }
    }

    static void startTourSetAt(int playerGames, int opponentGames, GameRule::GameMode mode = GameRule::WT_1000) {
        GameRule::SaveGameMode(mode);
        GameInning::player.games = playerGames;
        GameInning::opponent.games = opponentGames;
    }

    static Score both(int Tally::*count) { return {GameInning::player.*count, GameInning::opponent.*count}; }

    BannerLog display;
};

TEST_F(Scoring, AGameNeedsTwoClearPointsAndPassesTheServe) {
    GameRule::quickPlayerSetNumber = 3;
    play("popopopo");
    // The eight points make 4-4, which is folded back to 3-3, so that two clear points are still
    // needed.
    EXPECT_EQ(both(&Tally::points), Score(3, 3));
    play("o");
    EXPECT_EQ(both(&Tally::points), Score(3, 4));
    EXPECT_EQ(GameRule::serve_place, GameRule::SERVE_PLACE_3_LEFT);
    play("o");
    EXPECT_EQ(both(&Tally::games), Score(0, 1));
    // The total is not folded: four p and six o were played.
    EXPECT_EQ(both(&Tally::TotalPointWon), Score(4, 6));
    EXPECT_EQ(GameRule::serve_place, GameRule::SERVE_PLACE_1_RIGHT);
    EXPECT_EQ(MatchPanels::currentGameOverMode, Panel::SINGLE_GAME_OVER);

    playGames("pp");
    EXPECT_EQ(MatchPanels::currentGameOverMode, Panel::GAME_OVER);
    EXPECT_EQ(GameRule::lastWinner, GameRule::PLAYER);
    EXPECT_EQ(GameInning::SetsStatistic_player[0], 2);
    EXPECT_EQ(GameInning::SetsStatistic_AI[0], 1);
    EXPECT_FALSE(GameRule::shouldShowGameOver);
}

TEST_F(Scoring, ATieBreakServesOnceAndThenInPairsAndFoldsSevenAll) {
    startTourSetAt(5, 5);
    playGames("po");
    ASSERT_TRUE(GameRule::isSetDetermineVictory);

    std::string places;
    for (const char winner : std::string_view("popopopopopopo")) {
        // The place is noted before the point is played, because play moves it on.
        places += static_cast<char>('1' + static_cast<int>(GameRule::serve_place));
        play({&winner, 1});
    }
    // One serve from place 4, then pairs: 2 1, 3 4, 2 1, 3 4 and so on. Places 1 and 2 belong to
    // one server's turn, 3 and 4 to the other's.
    EXPECT_EQ(places, "42134213421342");
    // Fourteen points make 7-7, kept as 6-6, so the two points below decide the tie-break.
    EXPECT_EQ(both(&Tally::points), Score(6, 6));

    play("pp");
    EXPECT_FALSE(GameRule::isSetDetermineVictory);
    EXPECT_EQ(both(&Tally::sets), Score(1, 0));
    EXPECT_EQ(GameInning::SetsStatistic_player[0], 7);
    EXPECT_EQ(both(&Tally::games), Score(4, 4));  // short sets are the default
}

TEST_F(Scoring, WithoutTieBreaksSixFiveTakesTheSet) {
    startTourSetAt(5, 5);
    GameRule::isDetermineEnable = false;
    playGames("o");
    EXPECT_EQ(both(&Tally::sets), Score(0, 1));
}

TEST_F(Scoring, BannersAndStatisticsFollowTheGamePoints) {
    startTourSetAt(4, 3);
    play("oooppo");  // on the player's serve
    // The opponent has three break points here, at 0-3, 1-3 and 2-3. The first gets no banner and
    // is not counted either.
    EXPECT_THAT(display.banners, ElementsAre(TWO_BREAK_POINT, ONE_BREAK_POINT));
    EXPECT_EQ(GameInning::BreakPointsSum_AI, 2);
    EXPECT_EQ(GameInning::BreakPointsSuccess_AI, 1);

    display.banners.clear();
    // The set stands at 4-4. The player breaks, then wins it 6-4 with a banner at 3-1. The next
    // set also begins at 4-4; after another break, 3-2 is match point, and the last point is left
    // unplayed.
    playGames("p");
    play("opppp");
    playGames("p");
    play("ooppp");
    EXPECT_THAT(display.banners, ElementsAre(TWO_SET_POINT, ONE_MATCH_POINT));
    EXPECT_EQ(GameInning::BreakPointsSuccess_player, 2);
}

TEST_F(Scoring, WinningEveryRoundAddsUpToTheChampionsPoints) {
    GameRule::GSCurrentMatch = 0;
    for (const int held : {150, 300, 600, 1200, 2000}) {
        EXPECT_FALSE(GameRule::shouldShowGameOver);
        // Looked at before the round is played, so the pass is already there after the fourth win,
        // with the final still to come.
        EXPECT_EQ(GameData::readWorldTourHasPass()[0] > 0, held == 2000);
        GameInning::currentSetsNumber = 0;
        startTourSetAt(4, 4, GameRule::GRAND_SLIM);
        // Two games turn 4-4 into a set, and the next set begins at 4-4 again, so four games win
        // the match.
        playGames("pppp");
        EXPECT_EQ(GameData::readAICurrentScores()[31], held - GameRule::scoresGSThirtyTwoPlace);
    }
    EXPECT_TRUE(GameRule::shouldShowGameOver);
    EXPECT_EQ(GameRule::GSCurrentMatch, 5);
    EXPECT_GT(GameData::readWorldTourWinChampion()[0], 0);
    EXPECT_EQ(GameRule::playerAfterMatchRanking, 1);
}

TEST_F(Scoring, ALossSettlesTheRestOfTheDrawByStrength) {
    GameRule::WT1000CurrentMatch = 1;
    // The pairs stay the same and only their rows change. The points below still fall in order of
    // character number, so the places do not depend on the rows.
    std::swap(TourDraw::playerVsAI[1], TourDraw::playerVsAI[7]);
    startTourSetAt(4, 4);
    playGames("oooo");
    EXPECT_TRUE(GameRule::shouldShowGameOver);
    const auto& points = GameData::readAICurrentScores();
    EXPECT_THAT(std::vector(points.begin(), points.begin() + 9), ElementsAre(910, 510, 270, 270, 90, 90, 90, 90, 0));
    EXPECT_EQ(points[31], 0);
}

TEST(Coins, AreWrittenInGroupsOfThree) {
    // A negative amount gives an empty text, 1005 shows that a group keeps its leading zeros, and
    // the last amount does not fit into 32 bits.
    const std::pair<std::int64_t, std::string_view> cases[]{
        {-5, ""}, {0, "0"}, {999, "999"}, {1005, "1,005"}, {350000, "350,000"}, {5'001'234'567, "5,001,234,567"}};
    for (const auto& [coins, text] : cases) {
        EXPECT_EQ(GameRule::GetCoinString(coins), text);
    }
}

}  // namespace
}  // namespace tennis
