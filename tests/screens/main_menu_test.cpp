/*
 * Steers the main menu and the loading screens with taps and Back presses, and checks which
 * screen, dialog or advert is up after set times. Both suite names stand for the same fixture, so
 * they differ only in how the tests are grouped. Adverts take part only where adFree is switched
 * off, which has to happen before the launch. Many checks come in pairs just before and just after
 * a moment, so changing a delay in the game can mean changing the times here.
 */
#include "engine/base/clock.h"
#include "match/flow/game_rule.h"
#include "screens/menu_test.h"
#include "screens/menus/ui_loading.h"

namespace tennis {
namespace {

using testing::Contains;
using MainMenu = MenuTest;
using Loading = MenuTest;

TEST_F(MainMenu, TakesNoInputAndShowsNoAdvertUntilTheLaunchWaitIsOver) {
    options.adFree = false;
    launch();
    AndroidKelvoInteract::isWaittingLaunch = true;
    // At 4.5 seconds the wait of 5 is still on, so the earlier Back press must have had no effect
    // and no advert may show. The advert then has 2 more seconds to appear.
    AndroidKelvoInteract::launchWaitTime = 5;
    driver->press(Button::Back);
    runFor(4.5);
    EXPECT_FALSE(showsText("QUIT"));
    EXPECT_FALSE(showsAd("overlay_ui"));

    runUntil([] { return showsAd("overlay_ui"); }, "the advert", 2);
    open("btSetting", "SETTINGS");
    EXPECT_FALSE(showsAd("overlay_ui"));
}

TEST_F(MainMenu, StaysUpAfterRateAndMoreGames) {
    launchMenus();
    for (const auto* button : {"btRate", "btMoreGame"}) {
        tap(button);
        runFor(0.3);
        EXPECT_TRUE(canTap("btQuickPlay")) << button;
    }
}

TEST_F(MainMenu, OneBackPressGoesBackOneScreen) {
    launchMenus();
    open("btQuickPlay", "CHOOSE YOUR OPPONENT");
    open("btNext", "MATCH LENGTH");
    // Each press is checked a second later, so one that went back two screens would fail on its
    // title. The dialog's button may be there only at the last step.
    for (const auto* title : {"CHOOSE YOUR OPPONENT", "QUICK PLAY", "QUIT THE GAME?"}) {
        driver->press(Button::Back);
        runFor(1);
        EXPECT_THAT(texts(), Contains(title));
        EXPECT_EQ(canTap("btYes"), title == std::string_view("QUIT THE GAME?"));
    }
    driver->press(Button::Back);
    runFor(0.1);
    EXPECT_FALSE(canTap("btYes"));
    EXPECT_TRUE(canTap("btQuickPlay"));
}

TEST_F(MainMenu, BackWhileAScreenIsOpeningDoesNotAskToQuit) {
    launchMenus();
    tap("btWorldTour");
    // The tap is not waited for, so Back arrives while the ranking is still on its way and must
    // not reach the menu underneath.
    driver->press(Button::Back);
    waitForButton("btRank");
    EXPECT_FALSE(canTap("btYes"));
}

TEST_F(MainMenu, QuitDialogMakesRoomForTheExitAdvert) {
    options.adFree = false;
    launchMenus();
    driver->press(Button::Back);
    runFor(0.1);
    ASSERT_TRUE(AndroidKelvoInteract::isFullScreenSmallShowing());
    // The buttons stand at 0.05 while the advert shows and return to 0.35 once it is hidden, each
    // within one pixel.
    EXPECT_NEAR(findEnabledButton("btYes")->rect.y, at(0, 0.05f).y, 1);

    AndroidKelvoInteract::hideFullScreenSmall();
    runFor(0.1);
    EXPECT_NEAR(findEnabledButton("btYes")->rect.y, at(0, 0.35f).y, 1);
    EXPECT_FALSE(isQuitRequested());
    tap("btYes");
    EXPECT_TRUE(isQuitRequested());
}

TEST_F(MainMenu, ReturnsWhenAScreensTemplateIsMissing) {
    launchMenus();
    // An empty template makes building the screen fail. The menu must then come back and the
    // loading curtain must not stay behind.
    registerTemplate("UI/SelectPlayer", {});
    tap("btQuickPlay");
    runFor(1.5);
    EXPECT_TRUE(log.contains("UI failed"));
    EXPECT_TRUE(canTap("btQuickPlay"));
    EXPECT_EQ(findObject("GameLoading"), nullptr);
}

TEST_F(Loading, CurtainHoldsAScreenBackForItsAdvert) {
    options.adFree = false;
    launchMenus();
    runFor(3);
    tap("btQuickPlay");
    runFor(2);
    EXPECT_TRUE(showsAd("overlay_loading"));
    EXPECT_FALSE(canTap("btNext"));

    // The screen is ready under the curtain before the curtain goes: the button can be tapped
    // while GameLoading still exists, and half a second later that is gone too.
    waitForButton("btNext", 0.5);
    EXPECT_NE(findObject("GameLoading"), nullptr);
    EXPECT_FALSE(showsAd("overlay_loading"));
    runFor(0.5);
    EXPECT_EQ(findObject("GameLoading"), nullptr);
}

TEST_F(Loading, WaitsInRealTimeAndSavesTheDrawOnlyOnTheWayToAMatch) {
    options.adFree = false;
    launchMenus();
    open("btWorldTour", "RANKING");
    tap("btNext");
    const auto pauseOnTheWayTo = [this](NextScene::LoadScene target) {
        UI_Loading::currentLoadScene = target;
        loadScene("Loading");
        driver->tick(2);
        // Pausing and resuming stands for leaving the application and coming back, which is when
        // the draw may be saved.
        driver->game().setPaused(true);
        driver->game().setPaused(false);
        return GameData::readWorldTourSaveState(0);
    };
    // The menu case has to run first, because the other one leaves a saved state behind that would
    // hide a wrong save.
    EXPECT_EQ(pauseOnTheWayTo(NextScene::LoadScene::mainMenu), -1);
    EXPECT_EQ(pauseOnTheWayTo(NextScene::LoadScene::hardcourt), 0);
    EXPECT_EQ(GameData::readWorldTourSaveAINumber(0), GameData::readCurrentAINumber());

    // The loading screen from the last case is still running, so it must read its target at the
    // end of the wait. With game time stopped, it is still up after 1.8 seconds and gone 0.4
    // later.
    UI_Loading::currentLoadScene = NextScene::LoadScene::mainMenu;
    clocks::setTimeScale(0);
    runFor(1.8);
    EXPECT_EQ(activeSceneName(), "Loading");
    runFor(0.4);
    EXPECT_EQ(activeSceneName(), "main_start_UI");
    EXPECT_EQ(clocks::timeScale(), 1);
    EXPECT_EQ(GameRule::currentGameMode, GameRule::WT_1000);
}

}  // namespace
}  // namespace tennis
