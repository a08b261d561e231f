/*
 * Walks through the game's real menus with adverts switched on, and checks that an overlay hides
 * nothing the player needs and that an interstitial keeps touches from the screen behind it. The
 * checks follow the order in which the screens come up, because an advert is waited for on the
 * screen that shows it.
 */
#include "ads/placement/keep_single.h"
#include "screens/menu_test.h"

namespace tennis {
namespace {

// The adverts on the game's real screens.
class AdPlacement : public MenuTest {
protected:
    // Has to be set before a launch, which reads the options.
    AdPlacement() { options.adFree = false; }

    void expectInTheClear(std::string_view name) {
        SCOPED_TRACE(name);
        runUntil([=] { return showsAd(name); }, name);
        runFor(0.5);
        const Rect ad = ImmersiveOverlayMgr::Instance()->TryGetAdRectTransform(name)->screenRect();
        const Rect whole{0, 0, screen::size().x, screen::size().y};
        EXPECT_TRUE(whole.contains(ad.min()) && whole.contains(ad.max()));
        for (const VisibleButton& button : visibleButtons()) {
            // A disabled button may be covered, since a tap on it would do nothing anyway.
            EXPECT_FALSE(button.enabled && button.rect.overlaps(ad)) << button.name;
        }
        for (const VisibleText& text : visibleTexts()) {
            EXPECT_FALSE(text.rect.overlaps(ad)) << text.text;
        }
    }
};

TEST_F(AdPlacement, NoOverlayCoversAButtonOrATextOnTheWayToAMatch) {
    for (const AdAspect size : {AdAspect{1024, 768}, {1280, 720}, {2400, 1080}}) {
        SCOPED_TRACE(size.label());
        // A process of its own gives each size a fresh launch, with no statics left over from the
        // size before.
        inNewProcess([&] {
            options.runtime.width = size.width;
            options.runtime.height = size.height;
            launchMenus();
            expectInTheClear("overlay_ui");
            tap("btWorldTour");
            waitForButton("btNext");
            // The banner is not shown on narrow screens: 1024x768 has a ratio of 1.33 and skips
            // this wait, which would otherwise never end well, while 1280x720 at 1.78 and
            // 2400x1080 at 2.22 are checked.
            if (size.ratio() > 1.5f) expectInTheClear("overlay_banner");
            tap("btBack");
            tap("btQuickPlay");
            tap("btNext");
            expectInTheClear("overlay_mid");
            tap("btPlay");
            waitForScene("Loading");
            expectInTheClear("overlay_loading");
            expectInTheClear("overlay_playgame");
            runUntil([] { return showsAd("scene_board"); }, "an advert on a board");
        });
    }
}

TEST_F(AdPlacement, AListStaysPutBehindTheInterstitial) {
    launchMenus();
    tap("btWorldTour");
    waitForButton("btNext");
    runFor(1);
    const auto cards = cardsTakingInput();
    const auto before = texts();

    // Losing and regaining focus brings up the interstitial, whose close button is tapped below.
    driver->game().setFocused(false);
    driver->game().setFocused(true);
    drag(at(0.8f, 0.5f), at(0.2f, 0.5f), 10);
    tap("closeButton");
    runFor(1);
    EXPECT_EQ(cardsTakingInput(), cards);
    EXPECT_EQ(texts(), before);

    // The same drag now moves the list, which proves that the interstitial stopped the first one
    // and that the gesture itself works.
    drag(at(0.8f, 0.5f), at(0.2f, 0.5f), 10);
    runFor(2);
    EXPECT_NE(texts(), before);
}

}  // namespace
}  // namespace tennis
