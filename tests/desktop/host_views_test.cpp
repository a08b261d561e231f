/*
 * Walks through menus, a tour match and a quick match at several screen sizes and checks that the
 * views HostViews lays out cover nothing the player needs to see or tap. At each stop
 * expectViewsInTheClear compares the laid-out rectangles with those collected by whatTheGameShows.
 * A second suite reads pixels from a screenshot to check that the banner dims along with the panel
 * behind a dialog.
 */
#include "desktop/host/host_views.h"

#include "ads/placement/keep_single.h"
#include "core/game_data.h"
#include "engine/base/screen.h"
#include "match/flow/game_rule.h"
#include "match/flow/match_phase.h"
#include "support/career_test.h"

namespace tennis {
namespace {

struct Named {
    std::string name;
    Rect rect;
    bool isButton = false;
};

HostViews& views() {
    return *findComponent<HostViews>();
}

// HostViews is disabled while buttons and texts are collected, so that its own are not taken for
// things it covers. It has to be enabled again before the caller goes on. Buttons that are not
// enabled are left out.
std::vector<Named> whatTheGameShows() {
    std::vector<Named> items;
    views().setEnabled(false);
    for (const VisibleButton& button : visibleButtons()) {
        if (button.enabled) items.push_back({button.name, button.rect, true});
    }
    // Without the leading above and below the letters.
    for (const auto& [text, rect] : visibleTexts()) {
        // A text 50 high at y 100 counts as 110 to 140.
        items.push_back({text, {rect.x, rect.y + rect.height / 5, rect.width, rect.height * 0.6f}});
    }
    views().setEnabled(true);
    for (const std::string& name : showingAds()) {
        const LayoutRect* overlay = ImmersiveOverlayMgr::Instance()->TryGetAdRectTransform(name);
        // An ad without an overlay rectangle has no place to compare and is skipped.
        if (overlay) items.push_back({name, overlay->screenRect()});
    }
    return items;
}

class HostViewsLayout : public CareerTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The constructor runs before the test body, so the size and the adverts are settled by the
    // time the game is launched.
    HostViewsLayout() {
        std::tie(options.runtime.width, options.runtime.height) = GetParam();
        options.adFree = false;
    }

    // `count` is how many of the three views must be present. With 0 the overlap checks have
    // nothing to compare, so the count alone proves that the screen is free of them.
    void expectViewsInTheClear(std::string_view place, int count = 1) {
        SCOPED_TRACE(place);
        runFor(1);
        const auto [banner, smallAdvert, notice] = views().layOut();
        EXPECT_EQ(banner.has_value() + smallAdvert.has_value() + notice.has_value(), count);
        for (const Named& item : whatTheGameShows()) {
            // The quit dialog is in front of the main menu's captions.
            for (const auto& view : {banner, notice, item.isButton ? smallAdvert : std::nullopt}) {
                EXPECT_FALSE(view && view->overlaps(item.rect)) << item.name << " is covered";
            }
        }
    }

    // The choose buttons share one name, so a tap by name could not pick one. The rightmost
    // enabled one is taken as locked.
    void tapALockedTournament() {
        Rect rightmost;
        for (const VisibleButton& button : visibleButtons()) {
            if (button.name == "btChoose" && button.enabled && button.rect.x > rightmost.x) rightmost = button.rect;
        }
        driver->tapAt(rightmost.center());
    }

    // Points are handed out instead of played.
    void loseUntil(std::string_view button) {
        runUntil(
            [=] {
                if (MatchPhase::currentGameState == MatchPhase::GAME_RUNNING) {
                    GameRule::fail_Player = GameRule::PLAYER;
                    MatchPhase::SetGameState(MatchPhase::GAME_OVER);
                }
                return canTap(button);
            },
            button, 120);
    }
};

TEST_P(HostViewsLayout, CoverNothingInTheMenus) {
    launchCareer();
    for (const char* button : {"btRate", "btMoreGame"}) {
        tap(button);
        expectViewsInTheClear(button);
    }
    runFor(4);
    driver->press(Button::Back);
    expectViewsInTheClear("quit dialog");
    tap("btMoreGame");
    expectViewsInTheClear("more games from the quit dialog", 2);
    tap("btNo");
    runFor(4);

    tap("btWorldTour");
    waitForButton("btNext");
    runFor(1);
    tapALockedTournament();
    expectViewsInTheClear("unlock offer");
    runFor(4);
    tap("btBack");
    tap("btQuickPlay");
    waitForButton("btNext");
    expectViewsInTheClear("opponents");
    tap("btNext");
    expectViewsInTheClear("courts", 0);
    tap("btStore");
    waitForButton("btRacket");
    expectViewsInTheClear("store");
}

TEST_P(HostViewsLayout, CoverNothingAroundATourMatch) {
    launchCareer();
    openTournament();
    tap("btPlay");
    waitForButton("btReady");
    expectViewsInTheClear("coin toss");
    tap("btReady");
    waitForScene("hardcourt");
    skipWalkOn();
    expectViewsInTheClear("play", 0);
    tap("btPause");
    expectViewsInTheClear("pause");
    tap("btContinue");

    loseUntil("btContinue");
    expectViewsInTheClear("between games");
    // Asserted, because the close button and the overlay looked up below exist only while the
    // advert shows.
    ASSERT_TRUE(KeepSingle::Instance()->ShowInterstitial());
    expectViewsInTheClear("interstitial", 0);
    waitForButton("closeButton");
    const Rect close = findEnabledButton("closeButton")->rect;
    // The far corner has to be on the screen, and the button has to begin to the right of the
    // advert, not on top of it.
    EXPECT_TRUE(Rect(0, 0, screen::size().x, screen::size().y).contains(close.max()));
    EXPECT_GT(close.x,
              ImmersiveOverlayMgr::Instance()->TryGetAdRectTransform("overlay_interstitial")->screenRect().max().x);
    tap("closeButton");
    expectViewsInTheClear("after the interstitial");
    // Without coins, saving and quitting leads to the coin packs.
    GameData::savePlayerSumCoin(0);
    tap("btSaveAndQuit");
    waitForButton("btBuys0");
    expectViewsInTheClear("coin packs over the match");
    tap("btBack");
    tap("btWithdraw");
    tap("btYes");
    expectViewsInTheClear("end of the tour");
}

TEST_P(HostViewsLayout, CoverNothingOfAQuickMatchsResult) {
    launchCareer();
    startQuickMatch();
    skipWalkOn();
    loseUntil("btBackToMenu");
    expectViewsInTheClear("result");
}

using HostBanner = HostViewsLayout;

// Summed over red, green and blue, in the middle of the banner, which stands over the game.
float bannerBrightness(Driver& driver) {
    const Vec2 middle = views().layOut().banner.value().center();
    const Image frame = driver.game().screenshot();
    // Layout and image count rows from opposite ends: in a frame 720 high, y 50 is row 669.
    const Color colour = frame.pixel(static_cast<int>(middle.x), frame.height - 1 - static_cast<int>(middle.y));
    return colour.r + colour.g + colour.b;
}

TEST_P(HostBanner, DimsWithThePanelItBelongsToUnderADialog) {
    launchCareer();
    startQuickMatch();
    skipWalkOn();
    tap("btPause");
    runFor(1);
    const float bright = bannerBrightness(*driver);
    tap("btWithdraw");
    runFor(1);
    // The dialog has to take away more than half of the brightness, and closing it has to bring it
    // back to within a twentieth.
    EXPECT_LT(bannerBrightness(*driver), bright * 0.5f);
    tap("btNo");
    runFor(1);
    EXPECT_NEAR(bannerBrightness(*driver), bright, bright * 0.05f);
}

// HostBanner is the same fixture under a second name. That makes it a suite of its own, so the
// screenshot test runs at one size and not at all three.
INSTANTIATE_TEST_SUITE_P(Screens, HostBanner, testing::Values(std::pair{1280, 720}));

// The shapes are 4:3, 16:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(Screens, HostViewsLayout,
                         testing::Values(std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}));

}  // namespace
}  // namespace tennis
