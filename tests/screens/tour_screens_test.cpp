#include <set>

#include "core/game_data.h"
#include "engine/base/clock.h"
#include "screens/menus/coin_rotate.h"
#include "screens/menus/ui_cancel_world_tour.h"
#include "screens/menus/ui_process_show.h"
#include "screens/menus/ui_tour_info.h"
#include "support/career_test.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {
namespace {

constexpr int kFee = 250'000;

using TourScreens = CareerTest;

TEST_F(TourScreens, OneCoinShortOfTheFeeLeadsToTheCoinScreenAndTheExactFeeEnters) {
    launchCareer(k1000Event, [] { GameData::savePlayerSumCoin(kFee - 1); });
    openTournament();
    EXPECT_THAT(texts(), ::testing::IsSupersetOf({"Entry Fee: 250,000", "Prize: 3,000,000", "Difficulty: 4 games"}));
    tap("btPlay");
    waitForText("bucks");
    driver->press(Button::Back);
    runFor(1);
    EXPECT_TRUE(showsText("Entry Fee"));
    EXPECT_EQ(coins(), kFee - 1);
    EXPECT_EQ(saveState(), tour_save::kNothing);

    GameData::savePlayerSumCoin(kFee);
    tap("btPlay");
    waitForButton("btReady");
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(std::ranges::count(GameData::AICurrentScores, 90), 16);
}

TEST_F(TourScreens, APaidDrawSurvivesLeavingTheTossAndClosingTheGame) {
    inNewProcess([this] {
        launchCareer();
        openTournament();
        const std::string opponent = opponentName();
        tap("btPlay");
        tap("btReady");
        runFor(0.5);
        driver->press(Button::Back);
        runFor(5);
        EXPECT_EQ(clocks::timeScale(), 1);
        EXPECT_TRUE(showsText("Name: " + opponent));
        tap("btPlay");
        closeGame();
    });
    options.runtime.seed = 99;
    launch();
    const std::string opponent = opponentName();
    openTournament();
    EXPECT_TRUE(showsText("Name: " + opponent));
    EXPECT_TRUE(showsText("State: First-Round"));
    playFromTourInfo();
    EXPECT_EQ(coins(), GameData::kStartingCoins - kFee);
    EXPECT_EQ(GameData::AICurrentScores[kPlayer], 90);
}

TEST_F(TourScreens, TheCoinTellsNothingBeforeItLandsAndThenAgreesWithTheStoredServer) {
    launchCareer();
    openTournament();
    std::set<bool> outcomes;
    for (int toss = 0; toss < 12; ++toss) {
        tap("btPlay");
        waitForButton("btReady");
        const CoinRotate& coin = *findComponent<CoinRotate>();
        EXPECT_NEAR(coin.object().forward().z, 0, 0.05f) << "a face shows before the toss";
        const auto& ready = findObject("btReady")->require<GUITexture>();
        EXPECT_EQ(Vec3(ready.shownColor()), Vec3(GUITexture::kNeutralTint));
        tap("btReady");
        runFor(0.2);
        EXPECT_LT(ready.shownColor().r, GUITexture::kNeutralTint.r * 0.6f) << "Ready looks live in the toss";
        waitForText("SERVES FIRST");
        const bool playerServes = GameData::readFirstServePlayer();
        outcomes.insert(playerServes);
        EXPECT_EQ(coin.object().forward().z > 0, playerServes);
        EXPECT_NEAR(coin.object().position().x, playerServes ? -4.4f : 4.4f, 0.3f);
        EXPECT_FLOAT_EQ(coin.objectServe->position().x, playerServes ? 0.09f : 0.715f);
        tap("btBack");
    }
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(TourScreens, TheBallRollsIntoASavedRoundFromASlotDrawnForAGrandSlam) {
    launchCareer(k1000Event, [] {
        saveQuarterFinalDraw();
        UI_ProcessShow::randNum = 31;
    });
    openTournament();
    EXPECT_TRUE(showsText("State: Quarter-Final"));
    const UI_ProcessShow& show = *findComponent<UI_ProcessShow>();
    runUntil([&show] { return !show.runTriggle; }, "the ball to arrive");
    EXPECT_EQ(Vec2(show.transformTennis->position()), Vec2(0.15f, 0.255f));
    EXPECT_FALSE(show.firstHorizontal->activeSelf());

    const auto draw = UI_TourInfo::playerVsAI;
    tap("btBuyCoin");
    waitForText("bucks");
    tap("btBack");
    waitForText("State: Quarter-Final");
    EXPECT_EQ(UI_TourInfo::playerVsAI, draw);
}

TEST_F(TourScreens, TheCancelDialogCreditsTheRestOfTheDrawOnlyOnYes) {
    launchCareer();
    openTournament();
    tap("btPlay");
    auto& dialog = *findComponent<UI_CancelWorldTour>(Include::Inactive);
    const auto best = [] { return std::ranges::max(GameData::AICurrentScores); };

    dialog.Show(UI_CancelWorldTour::WhoShowMe::UI_SERVE_CHOOSE);
    tap("btNo");
    EXPECT_TRUE(canTap("btReady"));
    EXPECT_EQ(best(), 90);

    dialog.Show(UI_CancelWorldTour::WhoShowMe::UI_SERVE_CHOOSE);
    tap("btYes");
    waitForButton("btPlay");
    EXPECT_EQ(best(), 1000);
}

}  // namespace
}  // namespace tennis
