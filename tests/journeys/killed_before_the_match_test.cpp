#include <array>
#include <numeric>
#include <string>

#include <fmt/core.h>

#include "core/game_data.h"
#include "endurance/endurance.h"
#include "engine/base/screen.h"
#include "engine/scene/scene.h"
#include "match/flow/match_phase.h"
#include "match/flow/tour_draw.h"
#include "screens/menus/ui_game_loading.h"
#include "support/career_test.h"

namespace tennis {
namespace {

using Draw = decltype(TourDraw::playerVsAI);

int pointsHandedOut() {
    return std::accumulate(GameData::AICurrentScores.begin(), GameData::AICurrentScores.end(), 0);
}

struct Round {
    std::string_view name;
    std::string_view stage;  // on the tour information, once the entry is paid
    void (*prepare)();
};

const Round kFirstRound{"FirstRound", "State: First-Round", [] {}};
const Round kQuarterFinal{"QuarterFinal", "State: Quarter-Final", CareerTest::saveQuarterFinalDraw};

// Where a kill may come between Play on the tour information and the first serve.
enum class Moment { Toss, Curtain, Loading, WalkOn, Training };
constexpr std::array kMomentNames{"Toss", "Curtain", "Loading", "WalkOn", "Training"};

class KilledBeforeTheMatch : public CareerTest, public ::testing::WithParamInterface<std::tuple<Moment, Round>> {
protected:
    // What the player had paid for when the game was killed.
    struct Paid {
        Draw draw;
        int coins;
        int points;
    };

    // Presses Play on the tour information and Ready, in a new process that is killed at `moment`; then launches anew.
    void killAt(Moment moment, const Round& round) {
        inNewProcess([&] {
            launchCareer(k1000Event, [&] {
                round.prepare();
                if (moment == Moment::Training) GameData::saveHasTrainning(false);
            });
            openTournament();
            tap("btPlay");
            waitForButton("btReady");
            *paid_ = {TourDraw::playerVsAI, coins(), pointsHandedOut()};
            tap("btReady");
            reach(moment);
        });
        launch();
        openTournament();
    }

    void reach(Moment moment) {
        switch (moment) {
            case Moment::Toss: return runFor(0.3);
            case Moment::Curtain:
                // It comes down in the menus, the tick before they are left.
                return runUntil([] { return findComponent<UI_GameLoading>() && activeSceneName() == "main_start_UI"; },
                                "the curtain");
            case Moment::Loading: return waitForScene("Loading");
            case Moment::WalkOn:
                waitForScene("hardcourt");
                return runUntil([] { return MatchPhase::currentGameState == MatchPhase::GAME_WAITING_SERVE; },
                                "the walk-on");
            case Moment::Training:
                // Into its first lesson, which has served.
                waitForText("You can tap anywhere to stop camera move.");
                runFor(1);
                driver->tapAt(screen::size() / 2.0f);
                waitForText("Tap anywhere to toss the ball");
                driver->tapAt(screen::size() / 2.0f);
                return runFor(1);
        }
    }

    Shared<Paid> paid_;
};

TEST_P(KilledBeforeTheMatch, ComesBackToTheSameRoundAndDrawWithNothingPaidTwice) {
    const auto& [moment, round] = GetParam();
    killAt(moment, round);
    EXPECT_EQ(GameData::readWorldTourMode(), k1000Event);
    EXPECT_TRUE(showsText(round.stage));
    EXPECT_EQ(TourDraw::playerVsAI, paid_->draw);
    EXPECT_EQ(coins(), paid_->coins);
    EXPECT_EQ(pointsHandedOut(), paid_->points);

    playFromTourInfo();
    EXPECT_EQ(TourDraw::playerVsAI, paid_->draw);
    EXPECT_EQ(coins(), paid_->coins);
    EXPECT_EQ(pointsHandedOut(), paid_->points);
}

std::string nameOf(const ::testing::TestParamInfo<KilledBeforeTheMatch::ParamType>& info) {
    const auto& [moment, round] = info.param;
    return fmt::format("{}In{}", kMomentNames[static_cast<std::size_t>(moment)], round.name);
}

INSTANTIATE_TEST_SUITE_P(, KilledBeforeTheMatch,
                         ::testing::Combine(::testing::Values(Moment::Toss, Moment::Curtain, Moment::Loading,
                                                              Moment::WalkOn, Moment::Training),
                                            ::testing::Values(kFirstRound, kQuarterFinal)),
                         nameOf);

// Once it has been served, a match that was not paused since is given up with the tournament.
using KilledInPlay = CareerTest;

TEST_F(KilledInPlay, ForfeitsTheTournament) {
    inNewProcess([this] {
        launchCareer();
        openTournament();
        playFromTourInfo();
        skipWalkOn();
        runFor(1);
    });
    launch();
    openTournament();
    EXPECT_TRUE(showsText("Entry Fee: 250,000"));
    EXPECT_EQ(saveState(), tour_save::kNothing);
}

}  // namespace
}  // namespace tennis
