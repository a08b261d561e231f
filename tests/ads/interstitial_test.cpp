/*
 * Checks the full-screen advert from showing to closing: its countdown, its layout, what it
 * suspends in the game and when it greets a returning player. The tests drive the host directly
 * and count its hidden callback in timesHidden, which also rises when a request is refused. The
 * host's flags are static, so the tests set them straight on KeepSingle.
 */
#include "ads/ads_test.h"
#include "engine/base/clock.h"
#include "engine/canvas/canvas_button.h"
#include "engine/canvas/graphics.h"
#include "engine/input/input.h"
#include "engine/sound/audio_source.h"
#include "ui_toolkit/gui_input.h"
#include "ui_toolkit/gui_layer.h"

namespace tennis {
namespace {

class Interstitial : public AdsTest {
protected:
    static ImmersiveInterstitialPanelUGUI& panel() { return *host().interstitialPanel; }
    static Rect closeRect() { return panel().closeButton->screenRect(); }
    static Rect adRect() { return overlayAd("overlay_interstitial")->screenRect(); }

    // A hidden countdown reads as "-", which tells it apart from one that shows any figure.
    static std::string figure() {
        return panel().countdownLabel->object().activeInScene() ? panel().countdownLabel->text : "-";
    }

    bool show() {
        return host().ShowInterstitial([this] { ++timesHidden; });
    }

    // Leaves the application and comes back, then hides whatever appeared, so that the next call
    // starts without an interstitial.
    bool showsOnReturn() {
        runtime->setFocused(false);
        runtime->setFocused(true);
        const bool shown = host().IsInterstitialShowing();
        host().HideInterstitial();
        return shown;
    }

    int timesHidden = 0;
};

TEST_F(Interstitial, CountsFiveRealSecondsThenClosesByItsButtonAndRestoresTheGame) {
    launchHost();
    clocks::setTimeScale(0);
    host().otherOverlayAdNames = {"overlay_ui", "overlay_mid"};
    host().ShowOverlayAd("overlay_ui");
    ASSERT_TRUE(show());
    EXPECT_TRUE(isGuiInputBlocked() && GUILayer::hideAll && audio::isPaused());
    EXPECT_FALSE(overlays().IsShowing("overlay_ui"));

    runtime->tick(30);  // time in the background is not time spent watching
    std::string figures;
    // Each pass lasts about a second and reads the figure near its middle. It also taps the close
    // button, which must not work yet: timesHidden is still 0 after the loop.
    for (int second = 0; second < 5; ++second) {
        runFor(0.5);
        figures += figure();
        tapAt(closeRect().center());
        tick(28);
    }
    EXPECT_EQ(figures, "54321");
    tick(2);
    EXPECT_EQ(figure(), "-");
    EXPECT_EQ(timesHidden, 0);

    tapAt(closeRect().center());
    EXPECT_EQ(timesHidden, 1);
    EXPECT_FALSE(isGuiInputBlocked() || GUILayer::hideAll || audio::isPaused());
    EXPECT_TRUE(overlays().IsShowing("overlay_ui"));
    EXPECT_FALSE(overlays().IsShowing("overlay_mid") || overlays().IsShowing("overlay_interstitial"));
    EXPECT_FALSE(KeepSingle::isClickImmersiveAd);
}

TEST_F(Interstitial, ARefusalReportsAtOnceAndChangesNothing) {
    // Loading takes two seconds but launchHost runs for one, so the first request finds no advert.
    // The callback is still called, once, straight away.
    sdk->conditions.loadSeconds = 2;
    launchHost();
    EXPECT_FALSE(show());
    EXPECT_EQ(timesHidden, 1);
    EXPECT_FALSE(GUILayer::hideAll || audio::isPaused());

    runFor(2);
    // Paused beforehand, so that hiding the interstitial can be seen to leave alone a pause it did
    // not cause.
    audio::setPaused(true);
    ASSERT_TRUE(show());
    // A second request while one is showing is refused and reported, making two calls; hiding the
    // first brings the third.
    EXPECT_FALSE(show());
    EXPECT_EQ(timesHidden, 2);
    EXPECT_TRUE(GUILayer::hideAll && isGuiInputBlocked());

    host().HideInterstitial();
    EXPECT_EQ(timesHidden, 3);
    EXPECT_TRUE(audio::isPaused()) << "it was not the interstitial that paused it";
}

TEST_F(Interstitial, TheAdvertAndTheButtonFollowAChangeOfShape) {
    launchHost();
    show();
    const Rect screen{0, 0, 800, 480};
    for (const float ratio : {0.5f, 1.2f, 6.4f}) {
        overlayAd("overlay_interstitial")->object().require<AdView>().setAspectRatio(ratio);
        tick();
        // The height is held at 364 until the width reaches 640. The ratios give 182, 436.8 and,
        // for 6.4, the 640 limit in place of 2329.6.
        EXPECT_NEAR(adRect().width, std::min(640.0f, 364 * ratio), 0.1);
        EXPECT_NEAR(closeRect().x - adRect().max().x, panel().closeLandscapeGap, 0.1);
        EXPECT_NEAR(closeRect().max().y, adRect().max().y, 0.1);
        EXPECT_TRUE(screen.contains(closeRect().max()));
    }
}

TEST_F(Interstitial, OnAnUprightScreenTheButtonStandsAboveTheAdvert) {
    launchHost(800, 1280);
    show();
    // In landscape the gap lies beside the advert; here it is vertical, 10 pixels, with the right
    // edges in line.
    EXPECT_NEAR(closeRect().y - adRect().max().y, 10, 0.1);
    EXPECT_NEAR(closeRect().max().x, adRect().max().x, 0.1);
}

TEST_F(Interstitial, TheBackKeyIsHeldBackAndOtherwiseActsOnce) {
    launchHost();
    show();
    input::post({.kind = InputEvent::Kind::ButtonDown, .button = Button::Back});
    tick();
    // No frame runs between these three queries, so they all concern the same press: refused while
    // the interstitial shows, answered once after it, then used up.
    EXPECT_FALSE(KeepSingle::BackKeyDown());
    host().HideInterstitial();
    EXPECT_TRUE(KeepSingle::BackKeyDown());
    EXPECT_FALSE(KeepSingle::BackKeyDown());
}

TEST_F(Interstitial, BecomingAdFreeClosesEverythingForGood) {
    launchHost();
    host().ShowOverlayAd("overlay_ui");
    show();
    KeepSingle::setAdFreeQuery([] { return true; });
    KeepSingle::SyncAdFree();

    EXPECT_EQ(timesHidden, 1);
    EXPECT_FALSE(GUILayer::hideAll);
    // Neither a direct request nor a return to the application may bring an advert back.
    EXPECT_FALSE(host().ShowOverlayAd("overlay_ui") || showsOnReturn());
    EXPECT_THAT(findComponents<AdView>(), ::testing::IsEmpty());
}

TEST_F(Interstitial, GreetsAReturningPlayerExceptOnceAfterAPurchaseAVideoOrAClick) {
    launchHost();
    // Focus is reported here without having been lost first, as can happen at launch.
    host().onApplicationFocus(true);
    EXPECT_FALSE(host().IsInterstitialShowing()) << "the player was never away";

    const std::function<void()> excuses[] = {
        [] { KeepSingle::isPurchasing = true; },
        [] { KeepSingle::isClickImmersiveAd = true; },
        [] { KeepSingle::_blockResumeInterstitialUntil = clocks::realTime() + 3; },
    };
    // Each excuse covers one return and is then spent, even the one that sets a time three seconds
    // ahead.
    for (const auto& excuse : excuses) {
        excuse();
        EXPECT_FALSE(showsOnReturn());
        EXPECT_TRUE(showsOnReturn());
    }

    // Unlike the excuses above, this flag is not used up by the first return.
    KeepSingle::isShowReward = true;
    EXPECT_FALSE(showsOnReturn() || showsOnReturn());
}

TEST_F(Interstitial, NeverGreetsFromTheCoinTossToTheEndOfTheMatch) {
    launchHost();
    const auto enter = [this](const char* scene) {
        registerScene(scene, [](SceneBuilder&) {});
        loadScene(scene);
        tick(2);
    };
    // The flag is set before any scene changes. Passing through the loading scene and the court
    // must not end the silence; arriving at the main menu does.
    KeepSingle::isMatchOnItsWay = true;
    EXPECT_FALSE(showsOnReturn());
    enter("Loading");
    EXPECT_FALSE(showsOnReturn());
    enter("hardcourt");
    EXPECT_FALSE(showsOnReturn());
    enter("main_start_UI");
    EXPECT_TRUE(showsOnReturn());
}

}  // namespace
}  // namespace tennis
