/*
 * Plays matches and the training from start to end with a scripted player, then checks the results
 * left in the game's global state. Where a test needs a particular start, it writes those globals
 * and saved values in a callback handed to startMatch or launch. WholeMatch goes through quick,
 * saved, repeated and dressed matches, while Training follows one course of lessons over many
 * courts, screens and flick directions. Most waits run the game until a condition holds, so the
 * order of wait, check and next input matters throughout.
 */
#include <bit>
#include <ranges>
#include <tuple>

#include "core/store.h"
#include "engine/base/files.h"
#include "engine/base/screen.h"
#include "engine/render/renderers.h"
#include "match/flow/match_panels.h"
#include "match/flow/tour_draw.h"
#include "match_test.h"

namespace tennis {
namespace {

using Panel = MatchPanels::ShowGameOverMode;

class WholeMatch : public MatchTest {
protected:
    // The sound that ends each game has to go by the winner of that game.
    void playToTheEnd() {
        driver->setBot(ScriptedPlayer::kGood);
        // Each pass handles one stop of the clock: a time scale of 0 marks the panel that follows
        // a game. The sounds are checked before leaving the loop, so the last game of the match is
        // covered as well.
        for (;;) {
            runUntil([] { return clocks::timeScale() == 0; }, "the end of a game", 900);
            // Expecting exactly one sound per lost game relies on each take giving only the sounds
            // since the one before.
            const std::vector<std::string> sounds = driver->takeSounds();
            // The side that failed the last point also lost the game which that point ended, so
            // this one value tells which sound is due.
            const bool lost = GameRule::fail_Player == GameRule::PLAYER;
            EXPECT_EQ(std::ranges::count(sounds, "LoseGame_1"), lost ? 1 : 0);
            if (MatchPanels::currentGameOverMode == Panel::GAME_OVER) return;
            tap("btContinue");
        }
    }

    // Of everything that moves, over half a minute of play.
    std::uint64_t playAndHash(bool drawn) {
        // Both runs need the same seed, set before the match starts, or their random choices would
        // differ and their hashes with them.
        options.runtime.seed = 7;
        startMatch();
        driver->setBot(ScriptedPlayer::kNovice);
        std::uint64_t hash = 0;
        // At 60 ticks to the second, 1800 ticks are the half minute. The drawn run draws at ticks
        // 0, 60, 120 and so on up to 1740, which makes 30 pictures.
        for (int tick = 0; tick < 1800; ++tick) {
            driver->tick();
            if (drawn && tick % 60 == 0) driver->game().draw();
            for (const Vec3& v : {ball().position(), ball().velocity, playerSide.position(), opponentSide.position()}) {
                // Multiplying before adding makes the order of the values count, and unsigned
                // overflow simply wraps. The cast takes the exact bits of the sum, so even the
                // smallest drift that changes it changes the hash.
                hash = hash * 1099511628211u + std::bit_cast<std::uint32_t>(v.x + v.y + v.z);
            }
        }
        // Two runs in which nothing happened would match too, so at least one point must have been
        // played.
        EXPECT_GT(pointsPlayed(), 0);
        return hash;
    }
};

TEST_F(WholeMatch, QuickPlayEndsWhenOneSideHasThreeGames) {
    startMatch([] {
        GameData::saveIsBoyPlaying(kOff);
        GameData::saveWorldTourMode(kGrass);
        GameRule::quickPlayerSetNumber = 5;
    });
    playToTheEnd();
    // Three games are the majority of five, so the match stops there and the loser has 0, 1 or 2.
    EXPECT_EQ(GameInning::of(GameRule::lastWinner).gamesBySet[0], 3);
    EXPECT_LT(GameInning::of(rivalOf(GameRule::lastWinner)).gamesBySet[0], 3);
    waitForText(GameRule::lastWinner == GameRule::PLAYER ? "YOU WIN" : "YOU LOSE");
}

TEST_F(WholeMatch, ASavedTourMatchGoesOnThroughItsTieBreak) {
    startMatch([] {
        GameRule::SaveGameMode(GameRule::WT_1000);
        GameRule::WT1000CurrentMatch = 1;
        // Row 0 is the player's own match, with the player in column 0 and the opponent in column
        // 1. The opponent's number 15 is saved again on the next line and has to agree with it.
        TourDraw::playerVsAI[0] = {0, 15};
        GameData::saveCurrentAIDressNumber(15);
        GameData::saveWorldTourSaveState(0, tour_save::kMatch);
        GameData::saveWorldTourSaveGameOption(0);
        // Six games all, with the deciding flag set below, puts the match inside a tie-break that
        // stands at 1 - 0.
        GameData::saveWorldTourSaveSmallInningPlayer(0, 6);
        GameData::saveWorldTourSaveSmallInningAI(0, 6);
        GameData::saveWorldTourSaveScoresPlayer(0, 1);
        GameData::saveWorldTourSaveIsSetDetermineVictory(0, true);
        GameData::saveWorldTourSaveAIPlayerServer(0, kOff);
        GameData::saveWorldTourStatistInfo(0, {.aces_player = 2, .aces_AI = 3});
    });
    // None of the values saved above names the serving place, so it has to be worked out from the
    // restored score and server.
    EXPECT_EQ(GameRule::serve_place, GameRule::SERVE_PLACE_1_RIGHT);
    EXPECT_EQ(GameInning::statistics(), (MatchStatistics{.aces_player = 2, .aces_AI = 3}));
    // Starting the match uses up the saved state, so the same save is not offered a second time.
    EXPECT_EQ(GameData::readWorldTourSaveState(0), tour_save::kNothing);

    driver->setBot(ScriptedPlayer::kGood);
    runUntil([] { return GameInning::currentSetsNumber == 1; }, "the end of the tie-break", 900);
    // The set resumes at 6 - 6 and the tie-break adds one game to either side, so 7 - 6 and 6 - 7
    // both give 13.
    EXPECT_EQ(GameInning::SetsStatistic_player[0] + GameInning::SetsStatistic_AI[0], 13);
    playToTheEnd();
    EXPECT_EQ(GameRule::shouldShowGameOver, GameRule::lastWinner == GameRule::AI_PLAYER);
    // A win moves the tournament on from match 1 to match 2, while a loss leaves the number as it
    // was.
    EXPECT_EQ(GameRule::WT1000CurrentMatch, GameRule::lastWinner == GameRule::PLAYER ? 2 : 1);
}

TEST_F(WholeMatch, PlaysOutTheSameWhetherItIsDrawnOrNot) {
    const TemporaryFolder results;
    for (const bool drawn : {false, true}) {
        // A process of its own gives each run fresh globals. The hash travels back through a file,
        // because memory changed there is not seen here.
        inNewProcess([&] {
            // Settings kept by the first run would otherwise give the second one a different
            // start.
            std::filesystem::remove_all(dataFolder.path() / "settings.db");
            files::replace(results.path() / (drawn ? "drawn" : "undrawn"), std::to_string(playAndHash(drawn)));
            closeGame();
        });
    }
    // Two missing files would compare equal, so one is first shown to exist.
    ASSERT_TRUE(files::read(results.path() / "drawn"));
    EXPECT_EQ(files::read(results.path() / "drawn"), files::read(results.path() / "undrawn"));
}

TEST_F(WholeMatch, TheCharactersWearTheirOwnOutfits) {
    // The 5 at index 1 picks the clothes and the 3 at index 5 picks the cap, as the checks below
    // show.
    startMatch([] { GameData::saveBoyPlayerCurrentDress({0, 5, 0, 0, 2, 3, -1, -1, -1, -1, 1}); });
    const auto textureOf = [](const Side& side, std::string_view part) {
        return side.body->findDescendant(part)->require<MeshRenderer>().material->mainTexture->name();
    };
    EXPECT_EQ(textureOf(playerSide, "ClothesSleeve"), Store::clothes[5]);
    EXPECT_EQ(textureOf(playerSide, "Cap1"), Store::cap[3]);
    EXPECT_FALSE(playerSide.body->findDescendant("Cap2")->activeSelf());
    EXPECT_EQ(textureOf(opponentSide, "AI_Clothes"), Store::clothes[Store::AI_Body_limb[0][boy_slot::kClothes]]);
}

struct Court {
    std::string_view name;
    int tournament;
};

struct Screen {
    int width;
    int height;
};

// Of every flick.
struct Aim {
    std::string_view name;
    float sideways;  // in screen heights
};

using Course = std::tuple<Court, Screen, Aim>;

class Training : public MatchTest, public testing::WithParamInterface<Course> {
protected:
    struct Lesson {
        std::string_view line;
        Vec2 flick;  // in screen heights; none is a tap
    };

    static std::vector<Lesson> lessons(Aim aim) {
        return {{"You can tap anywhere to stop camera move.", {0, 0}},
                {"Step 1 of Serve: Tap anywhere to toss the ball", {0, 0}},
                {"Step 2 of Serve: Flick towards the direction", {aim.sideways, 0.25f}},
                {"Flick up to Flat Strike the ball.", {aim.sideways, 0.25f}},
                {"Flick down to Slice the ball.", {aim.sideways, -0.25f}},
                {"Tap anywhere to begin match.", {0, 0}}};
    }

    // Follows each lesson as it comes, and gives the lines of those that came before the training ended.
    std::vector<std::string_view> follow(const std::vector<Lesson>& course) {
        const Vec2 middle = screen::size() / 2.0f;
        // The views refer to string literals in lessons(), so they stay valid after the course
        // itself is gone.
        std::vector<std::string_view> seen;
        for (const auto& [line, flick] : course) {
            // Ending the wait when the training ends lets a course that was cut short return a
            // shorter list, and the comparison in the test then shows which lessons were missed.
            runUntil([line] { return showsText(line) || !GameRule::isTraining(); }, line, 30);
            if (!GameRule::isTraining()) break;
            seen.push_back(line);
            runFor(0.7);
            // Both axes scale with the height, so a flick keeps its angle on every screen. On
            // 1280x720, {0.15, 0.25} runs from (640, 360) to (748, 540); a flick of zero starts
            // and ends in the middle.
            drag(middle, middle + flick * screen::size().y, 7);
        }
        return seen;
    }
};

// A learner who makes every gesture right gets every lesson, whichever way the flicks go, and then the real match.
TEST_P(Training, GivesEveryLessonInTurnAndThenTheRealMatch) {
    const auto& [court, size, aim] = GetParam();
    options.runtime.width = size.width;
    options.runtime.height = size.height;
    launch([tournament = court.tournament] {
        GameData::Init();
        GameData::saveWorldTourMode(tournament);
        GameRule::SaveGameMode(GameRule::TRANNING);
    });
    const std::vector<Lesson> course = lessons(aim);
    const std::vector<std::string_view> seen = follow(course);
    EXPECT_THAT(seen, testing::ElementsAreArray(course | std::views::transform(&Lesson::line)));
    runUntil([] { return !GameRule::isTraining(); }, "the real match");
    EXPECT_TRUE(GameData::readHasTranning());
    driver->setBot(ScriptedPlayer::kGood);
    waitForPoint();
}

// Test names may hold only letters, digits and underscores and must be unique, so all three
// parameters go in, as in Hard640x480Left.
std::string nameOf(const testing::TestParamInfo<Course>& info) {
    const auto& [court, size, aim] = info.param;
    return fmt::format("{}{}x{}{}", court.name, size.width, size.height, aim.name);
}

// Three courts, four screens and three aims make 36 runs of the one test.
INSTANTIATE_TEST_SUITE_P(
    OnEverySurfaceAndScreen, Training,
    testing::Combine(testing::Values(Court{"Hard", 0}, Court{"Grass", 7}, Court{"Clay", 3}),
                     testing::Values(Screen{640, 480}, Screen{1024, 768}, Screen{1280, 720}, Screen{2560, 1080}),
                     testing::Values(Aim{"Left", -0.15f}, Aim{"Straight", 0}, Aim{"Right", 0.15f})),
    nameOf);

}  // namespace
}  // namespace tennis
