/*
 * Plays whole tournaments with the scripted player and checks the draw, the coins, the points and
 * the ranking against tables of expected values. playRounds goes through one entry and returns the
 * number of rounds won, which enter uses as an index into the event's stages to find the expected
 * verdict and rewards; winTitle repeats enter until the title is won. The SavedMatch tests leave a
 * match part-way in a separate process, take it up again in this one and compare a one-line
 * description of it, passed on through a file.
 */
#include <fstream>
#include <numeric>
#include <set>

#include <fmt/core.h>

#include "core/game_data.h"
#include "core/store.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_rule.h"
#include "match/flow/match_phase.h"
#include "match/flow/tour_draw.h"
#include "support/career_test.h"

namespace tennis {
namespace {

using ::testing::IsSupersetOf;

// What is shown before a round, and what a player who goes no further takes home.
struct Stage {
    // Awaited before the round is played. It is empty in the last stage, since the champion has no
    // further round.
    std::string_view announcement;
    std::string_view verdict;
    int points;
    int prize;
};

// There is one stage more than there are rounds: 16 entrants play four rounds and have five
// possible results.
struct Event {
    int tournament;
    int fee;
    std::size_t entrants;
    // The sum over all entrants, whoever wins, so it does not depend on how far the player gets.
    int pointsInAll;
    std::vector<Stage> stages;
};

// The sum covers 1 + 1 + 2 + 4 + 8 = 16 entrants and comes to 3,760 points.
const Event kIndianWells{0,
                         250'000,
                         16,
                         1000 + 600 + 2 * 360 + 4 * 180 + 8 * 90,
                         {{"Entry Fee: 250,000", "You are in first round!", 90, 63'000},
                          {"State: Quarter-Final", "You are the quarter final!", 180, 125'000},
                          {"State: Semi-Final", "You are the semi-final!", 360, 250'000},
                          {"State: Final", "You are the runner-up!", 600, 500'000},
                          {"", "You are the champion!", 1000, 1'000'000}}};

// Here 1 + 1 + 2 + 4 + 8 + 16 = 32 entrants share 8,000 points.
const Event kAustralia{2,
                       607'000,
                       32,
                       2000 + 1200 + 2 * 600 + 4 * 300 + 8 * 150 + 16 * 75,
                       {{"Entry Fee: 607,000", "You are in first round!", 75, 114'000},
                        {"State: Eighth-Final", "You are in second round!", 150, 228'000},
                        {"State: Quarter-Final", "You are the quarter final!", 300, 304'000},
                        {"State: Semi-Final", "You are the semi-final!", 600, 608'000},
                        {"State: Final", "You are the runner-up!", 1200, 1'215'000},
                        {"", "You are the champion!", 2000, 2'430'000}}};

void buyTheBestKit() {
    // Pays for a hundred entries even without a single prize: 100 times 607,000 is 60.7 million.
    GameData::savePlayerSumCoin(100'000'000);
    GameData::saveBoyPlayerCurrentDress(BoyDress{1, 7, -1, 0, 0, 6, -1, 0, -1, -1, 6});
    GameData::saveManClothesEquip(5, 2);
    GameData::saveManCapEquip(6, 2);
    GameData::saveManRacketEquip(6, 2);
}

// Each row of the draw is one pairing, so only the first half as many rows as entrants are read.
// Column 0 holds the one of each pair who goes on if the player wins, as playRounds checks.
std::set<int> drawnCharacters(std::size_t entrants, std::initializer_list<int> columns) {
    std::set<int> characters;
    for (std::size_t row = 0; row < entrants / 2; ++row) {
        for (const int column : columns)
            characters.insert(TourDraw::playerVsAI[row][column]);
    }
    return characters;
}

// Includes the player's own points, which are kept in the same array at kPlayer.
int pointsHandedOut() {
    return std::accumulate(GameData::AICurrentScores.begin(), GameData::AICurrentScores.end(), 0);
}

class Tournament : public CareerTest {
protected:
    // From the tour information of the first round to the last match's panel. Gives the number of rounds won.
    std::size_t playRounds(const Event& event) {
        // Read before the first match starts, because the fee is taken on the way into it. Later
        // rounds must cost nothing, so the same amount is expected in each of them.
        const int afterFee = coins() - event.fee;
        std::set<int> field = drawnCharacters(event.entrants, {0, 1});
        // A set drops duplicates, so a full count means that nobody was drawn twice.
        EXPECT_EQ(field.size(), event.entrants);
        for (std::size_t round = 0;; ++round) {
            waitForText(event.stages[round].announcement);
            // The field halves each round: with 16 entrants, column 0 of the first 8 rows gives 8
            // characters, and these must fill both columns of the first 4 rows in the next round.
            EXPECT_EQ(drawnCharacters(event.entrants >> round, {0, 1}), field);
            EXPECT_TRUE(showsText("Name: " + opponentName()));
            field = drawnCharacters(event.entrants >> round, {0});
            playFromTourInfo();
            EXPECT_EQ(coins(), afterFee);
            playToResult();
            // Without btNext the event is over. A loss in the third round (round is 2) returns 2,
            // the semi-final stage; a win in the fourth returns 4, the champion's.
            if (!canTap("btNext")) return showsText("YOU WIN") ? round + 1 : round;
            tap("btNext");
        }
    }

    // From the list of tournaments and back to it. Answers whether the title was won.
    bool enter(const Event& event) {
        // All values before the event are copied here, since playing it changes them in place.
        tap("btNext");
        const int coinsBefore = coins();
        const int ownPointsBefore = GameData::AICurrentScores[kPlayer];
        const int allPointsBefore = pointsHandedOut();
        const int placeBefore = GameData::scoresRanking[kPlayer];

        // Has to be a reference: the return value compares its address with that of the last
        // stage, and a copy would never match.
        const Stage& stage = event.stages[playRounds(event)];
        tap("btMatchResults");
        waitForText(stage.verdict);
        EXPECT_THAT(texts(),
                    IsSupersetOf({fmt::format("+{}", stage.points), "+" + GameRule::GetCoinString(stage.prize),
                                  fmt::format("rank {}-->{}", placeBefore, GameData::scoresRanking[kPlayer])}));
        // A player who loses the semi-final of kIndianWells ends even: 250,000 paid and 250,000
        // won.
        EXPECT_EQ(coins(), coinsBefore - event.fee + stage.prize);
        EXPECT_EQ(GameData::AICurrentScores[kPlayer], ownPointsBefore + stage.points);
        // The other entrants get their points as well, even when the player is out after the first
        // round.
        EXPECT_EQ(pointsHandedOut(), allPointsBefore + event.pointsInAll);
        EXPECT_EQ(saveState(), tour_save::kNothing);
        tap("btBackToWorldTour");
        waitForScene("main_start_UI");
        return &stage == &event.stages.back();
    }

    // The scripted player is beatable, so it enters again until it wins; every early exit is checked on the way.
    void winTitle(const Event& event, int opens) {
        launchCareer(event.tournament, buyTheBestKit);
        // A positive entry is a tournament still locked and a negative one is open. Winning must
        // open this one and leave the one after it locked.
        EXPECT_GT(GameData::readWorldTourLock()[opens], 0);
        tap("btWorldTour");
        // The hundredth entry without a title fails the test, which keeps a player who cannot win
        // from looping forever.
        for (int entries = 1; !enter(event); ++entries)
            ASSERT_LT(entries, 100);

        EXPECT_EQ(GameData::readWorldTourWinChampion()[event.tournament], kOn);
        EXPECT_LT(GameData::readWorldTourLock()[opens], 0);
        EXPECT_GT(GameData::readWorldTourLock()[opens + 1], 0);
        // Only players with strictly more points count, so equal scores share a place: with three
        // ahead, the player is fourth.
        const int playersAhead = static_cast<int>(std::ranges::count_if(
            GameData::AICurrentScores, [](int points) { return points > GameData::AICurrentScores[kPlayer]; }));
        EXPECT_EQ(GameData::scoresRanking[kPlayer], playersAhead + 1);
    }
};

TEST_F(Tournament, A1000EventIsPlayedToTheTitle) {
    winTitle(kIndianWells, 2);
}

TEST_F(Tournament, AGrandSlamIsPlayedToTheTitle) {
    winTitle(kAustralia, 3);
}

// Leaves a match after its first game and some points, and goes on with it in a new process.
class SavedMatch : public CareerTest {
protected:
    // `onTheWayBack` runs before the match is taken up again.
    void leaveAndResume(const std::function<void()>& leave, const std::function<void()>& onTheWayBack = {}) {
        inNewProcess([&] {
            launchCareer();
            openTournament();
            playFromTourInfo();
            const Tally &player = GameInning::player, &opponent = GameInning::opponent;
            playUntil([&] { return player.games + opponent.games > 8 && player.points + opponent.points > 2; },
                      "a score");
            // The other process shares no memory with this one, so the score goes through a file.
            // The temporary stream closes at the end of the statement, before leave() can end the
            // game.
            std::ofstream(notes.path() / "score") << describeMatch();
            leave();
        });
        // Runs after the first process has ended and before this one launches, so it sees only
        // what was saved.
        if (onTheWayBack) onTheWayBack();
        launch();
        openTournament();
        tap("btPlay");
        waitForButton("btPause");
        driver->tick(2);
        std::string before;
        std::getline(std::ifstream(notes.path() / "score"), before);
        EXPECT_EQ(describeMatch(), before);
        playToResult();
    }

    // Has to stay on one line, because leaveAndResume reads it back with a single getline.
    static std::string describeMatch() {
        std::string text = fmt::format("{}, server {}", opponentName(), static_cast<int>(GameRule::serve_player));
        for (const Tally& side : {GameInning::player, GameInning::opponent}) {
            text += fmt::format("; {}/{}/{}, {} won, {} aces", side.sets, side.games, side.points, side.TotalPointWon,
                                side.aces);
        }
        return text;
    }

    // Belongs to the fixture, so the path is the same inside the new process and after it.
    TemporaryFolder notes;
};

TEST_F(SavedMatch, GoesOnAfterSaveAndQuitEvenIfTheGameIsThenKilled) {
    leaveAndResume([this] {
        tap("btPause");
        tap("btSaveAndQuit");
        waitForText("State: First-Round");
        // The entry costs 250,000 and saving the match another 3,000.
        EXPECT_EQ(coins(), GameData::kStartingCoins - 250'000 - 3000);
    });
}

TEST_F(SavedMatch, GoesOnAfterTheGameWasClosed) {
    leaveAndResume([this] { closeGame(); });
}

TEST_F(SavedMatch, GoesOnAfterAKillInTheWalkOnThatTookItUpAgain) {
    leaveAndResume([this] { closeGame(); },
                   [this] {
                       // This process takes up the match and ends during it without closing the
                       // game. The save must therefore outlive being resumed, or the last launch
                       // would find nothing to go on with.
                       inNewProcess([this] {
                           launch();
                           openTournament();
                           tap("btPlay");
                           waitForScene("hardcourt");
                           runUntil([] { return MatchPhase::currentGameState == MatchPhase::GAME_WAITING_SERVE; },
                                    "the walk-on");
                       });
                   });
}

}  // namespace
}  // namespace tennis
