/*
 * Takes a player without training through the lessons that come before the first match, and checks
 * that the chosen match follows with its own mode. The helpers are used in the order of the
 * lessons: reachToss ends the camera move and waits for the toss, follow answers one lesson with a
 * flick, and finishFromTheServe does the rest. Faults, wrong flicks and a closed game interrupt
 * that order in the later tests.
 */
#include <fmt/core.h>

#include "core/game_data.h"
#include "engine/base/clock.h"
#include "engine/base/screen.h"
#include "match/flow/game_control.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_rule.h"
#include "support/career_test.h"

namespace tennis {
namespace {

constexpr std::string_view kTossLesson = "Tap anywhere to toss the ball";
constexpr std::string_view kServeLesson = "Flick towards the direction";
constexpr std::string_view kFlatLesson = "Flick up to Flat Strike";
constexpr std::string_view kSliceLesson = "Flick down to Slice";
constexpr std::string_view kLastLesson = "Tap anywhere to begin match.";

class Training : public CareerTest {
protected:
    // The flag is cleared before launch, since it decides whether the lessons are shown.
    void launchUntrained() {
        launchCareer(k1000Event, [] { GameData::saveHasTrainning(false); });
    }

    static Vec2 middle() { return screen::size() / 2.0f; }

    // In screen heights.
    void flick(Vec2 way) { drag(middle(), middle() + way * screen::size().y, 7); }

    void reachToss() {
        waitForText("You can tap anywhere to stop camera move.");
        runFor(1);
        driver->tapAt(middle());
        waitForText(kTossLesson);
    }

    void follow(std::string_view lesson, Vec2 way) {
        waitForText(lesson);
        runFor(0.7);
        flick(way);
    }

    // No flick misses in the training, so the wind has to take the ball.
    void faultTheServe() {
        follow(kServeLesson, {0, 0.25f});
        // Waits until the ball is in flight, because the hit sets the velocity and the push has to
        // come after it.
        runUntil([] { return GameControl::Tennis->velocity.z < -5; }, "the serve");
        GameControl::Tennis->velocity.x += 30;
    }

    void finishFromTheServe() {
        const std::pair<std::string_view, Vec2> lessons[]{{kServeLesson, {-0.15f, 0.25f}},
                                                          {kFlatLesson, {0.15f, 0.25f}},
                                                          {kSliceLesson, {0, -0.25f}},
                                                          {kLastLesson, {0, 0}}};
        for (const auto& [lesson, way] : lessons) {
            follow(lesson, way);
        }
        // The pause button belongs to the real match, so its appearance shows that the lessons are
        // over.
        waitForButton("btPause");
        EXPECT_TRUE(GameData::readHasTranning());
    }
};

TEST_F(Training, LeadsIntoTheChosenMatchOnEverySurfaceAndScreen) {
    for (const auto& [width, height] : {std::pair{640, 480}, {800, 480}, {1280, 720}}) {
        for (const std::string_view court : {"btGround1", "btGround2", "btGround3"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", court, width, height));
            options.runtime.width = width;
            options.runtime.height = height;
            // Each of the nine combinations gets its own process and so begins with fresh static
            // state and the screen size just set.
            inNewProcess([&] {
                launchUntrained();
                startQuickMatch(court);
                reachToss();
                follow(kTossLesson, {0, 0});
                finishFromTheServe();
                EXPECT_EQ(GameRule::currentGameMode, GameRule::QUICK_PLAYER);
                playToResult();
                EXPECT_TRUE(canTap("btBackToMenu"));
            });
        }
    }
}

TEST_F(Training, SurvivesAHeldTapAFaultAndFlicksTheWrongWay) {
    launchUntrained();
    openTournament();
    playFromTourInfo();
    reachToss();
    // Ninety steps on one spot make a held tap, which must still toss the ball: the serve lesson
    // is awaited next.
    drag(middle(), middle(), 90);
    faultTheServe();
    // A fault leads back to the toss and not on to the next lesson.
    waitForText(kTossLesson);
    driver->tapAt(middle());
    // A downward flick is no serve, so the lesson stays and finishFromTheServe can still begin
    // with it.
    follow(kServeLesson, {0, -0.25f});
    driver->press(Button::Play);
    EXPECT_EQ(clocks::timeScale(), 0);
    finishFromTheServe();
    EXPECT_EQ(GameRule::currentGameMode, GameRule::WT_1000);
    EXPECT_EQ(GameInning::PlayerWinSmallInningNum, 4);
}

TEST_F(Training, EndsWithADoubleFaultAsWithAnyPoint) {
    launchUntrained();
    startQuickMatch();
    reachToss();
    for (int fault = 0; fault < 2; ++fault) {
        follow(kTossLesson, {0, 0});
        faultTheServe();
    }
    waitForButton("btPause");
    EXPECT_TRUE(GameData::readHasTranning());
    EXPECT_EQ(GameRule::currentGameMode, GameRule::QUICK_PLAYER);
    // The double fault ended the training, but its point must not count in the match that follows.
    EXPECT_EQ(GameInning::AI_player_scores, 0);
}

TEST_F(Training, TheScriptedPlayerFollowsEveryLesson) {
    launchUntrained();
    startQuickMatch();
    driver->setBot(ScriptedPlayer::kNovice);
    waitForText(kLastLesson, 60);
    waitForButton("btPause");
}

TEST_F(Training, ClosingTheGameInTheLessonsKeepsThePaidTournament) {
    inNewProcess([this] {
        launchUntrained();
        openTournament();
        playFromTourInfo();
        reachToss();
        closeGame();
    });
    launch();
    openTournament();
    // The round is shown in place of the entry fee, so the tournament counts as paid.
    EXPECT_TRUE(showsText("State: First-Round"));
    playFromTourInfo();
    // Lessons that were broken off are not marked as done and begin again.
    waitForText(kTossLesson);
}

}  // namespace
}  // namespace tennis
