/*
 * Drives overlay adverts through a launched host on simulated time, with simulated touches, and
 * judges them by what shows: screen rectangles, log lines and whether a handle still holds its
 * advert. A replaced advert leaves its old handle empty, so the tests keep handles from before a
 * change and look at them again afterwards. Controls that react once per frame need a tick between
 * a change and its check. The artwork test at the end needs no host, since it only examines
 * composed rectangles.
 */
#include "ads/ads_test.h"
#include "ads/placement/start_scene_ad_control.h"
#include "ads/placement/win_ad_control.h"
#include "engine/base/clock.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics.h"

namespace tennis {
namespace {

using AdOverlay = AdsTest;

TEST_F(AdOverlay, KeepsItsAdvertAcrossShowsAndReplacesItAfterThirtySeconds) {
    launchHost();
    // With game time stopped, the waits below only have an effect if adverts are aged by a clock
    // that ignores the time scale.
    clocks::setTimeScale(0);
    ASSERT_TRUE(host().ShowOverlayAd("overlay_ui"));
    // A second show under a name that is already showing is refused.
    EXPECT_FALSE(host().ShowOverlayAd("overlay_ui"));
    const auto first = overlayAd("overlay_ui");
    runFor(0.5);
    host().CloseOverlayAd("overlay_ui");
    EXPECT_FALSE(first->object().activeInScene());

    // Forty hidden seconds take the advert past its thirty, yet it is still the one that comes
    // back at the next show.
    runFor(40);
    host().ShowOverlayAd("overlay_ui");
    // Time on show adds up across shows: 0.5 s before the close and 1.4 s now make 1.9 s, just
    // short of two. The next 0.2 s bring it to 2.1 s, and the advert is replaced while it is
    // showing.
    runFor(1.4);
    EXPECT_TRUE(first && first->object().activeInScene()) << "it is old, but has not had its two seconds on show";
    runFor(0.2);
    EXPECT_FALSE(first);

    const auto second = overlayAd("overlay_ui");
    // The replacement has an age of its own. It stays on show throughout, so its two seconds are
    // long past and the thirty decide: it survives 29.5 s and is gone at 30.1 s.
    runFor(29.5);
    EXPECT_TRUE(second);
    runFor(0.6);
    EXPECT_FALSE(second);

    const auto third = overlayAd("overlay_ui");
    host().CloseOverlayAd("overlay_ui");
    EXPECT_FALSE(third->object().activeInScene()) << "closing must hide the replacement";
}

TEST_F(AdOverlay, ATapIsAClickThatReplacesTheAdvertAtItsNextShowAndASwipeIsNot) {
    launchHost();
    host().ShowOverlayAd("overlay_ui");
    const auto first = overlayAd("overlay_ui");
    const Vec2 centre = first->screenRect().center();
    runFor(3);
    EXPECT_EQ(countLines("OnAdImpression adName=overlay_ui"), 1);
    EXPECT_EQ(countLines("OnAdPaidEvent adName=overlay_ui"), 1);

    // The finger travels 40 pixels before it lifts, which must not count as a click. This has to
    // come before the tap, because the flag is not cleared in between.
    touchDown(centre);
    touchMove(centre + Vec2(40, 0));
    touchUp(centre + Vec2(40, 0));
    EXPECT_FALSE(KeepSingle::isClickImmersiveAd);
    tapAt(centre);
    EXPECT_TRUE(KeepSingle::isClickImmersiveAd);
    tick();
    // The click does not take the advert away under the player's finger; the swap waits for the
    // close and show below.
    EXPECT_TRUE(first);

    host().CloseOverlayAd("overlay_ui");
    host().ShowOverlayAd("overlay_ui");
    tick();
    EXPECT_FALSE(first);
}

TEST_F(AdOverlay, AHostIsNudgedBackOnScreenAndReturnsWhenItFits) {
    launchHost(1600, 960);
    host().SetOverlayAnchor("overlay_ui", {1, 0, 1, 0});
    host().ShowOverlayAd("overlay_ui", 1.0f);
    tick();
    const auto ad = overlayAd("overlay_ui");
    EXPECT_NEAR(ad->screenRect().width, 600, 0.1);
    // A tolerance of 5 round 1595 accepts a right edge from 1590 to 1600, so the advert is wholly
    // on the screen yet still close to the corner it is anchored to. The lower edge is held to 0
    // to 10 in the same way.
    EXPECT_NEAR(ad->screenRect().max().x, 1595, 5);
    EXPECT_NEAR(ad->screenRect().y, 5, 5);

    host().CloseOverlayAd("overlay_ui");
    host().ShowOverlayAd("overlay_ui", {.anchoredPosition = Vec3(-200, 100, 0)});
    tick();
    // The anchor is the corner at (1600, 0), and an offset unit is two pixels at this size: 1600 -
    // 2 * 200 = 1200 and 2 * 100 = 200. With a width of 600 the advert spans 900 to 1500, so it
    // needs no nudge sideways and sits exactly where it was put.
    EXPECT_NEAR(glm::distance(ad->screenRect().center(), Vec2(1200, 200)), 0, 0.1);
}

TEST_F(AdOverlay, WideAdvertsStayAwayFromNarrowScreens) {
    launchHost(1024, 768);
    Object& panel = createObject("Panel");
    panel.add<WinAdControl>().go_self = panel;
    EXPECT_FALSE(host().ShowOverlayAd("overlay_banner"));
    EXPECT_FALSE(host().ShowOverlayAd("overlay_banner"));
    // Both calls are refused, but the reason is logged once, so a caller that keeps asking does
    // not flood the log.
    EXPECT_EQ(countLines("Skip overlay ad on narrow aspect ratio. adName=overlay_banner"), 1);
    EXPECT_TRUE(host().ShowOverlayAd("overlay_ui"));

    // The scale is set directly while the screen keeps its size. At 0.85 the banner may already
    // show but overlay_result may not; 0.86 is enough for that one too.
    MyWidgetScale::g_fAdaptedX = 0.85f;
    tick();
    EXPECT_TRUE(host().ShowOverlayAd("overlay_banner"));
    EXPECT_FALSE(overlays().IsShowing("overlay_result"));
    MyWidgetScale::g_fAdaptedX = 0.86f;
    tick();
    EXPECT_TRUE(overlays().IsShowing("overlay_result"));
}

TEST_F(AdOverlay, AScreensAdvertMakesWayForTheInterstitialAndLeavesWithTheScreen) {
    launchHost();
    Object& screen = createObject("Menu");
    screen.add<StartSceneAdControl>();
    // The control brings its advert up or takes it down during a tick, so the state is read after
    // one.
    const auto showsAfterATick = [this] {
        tick();
        return overlays().IsShowing("overlay_mid");
    };
    EXPECT_TRUE(showsAfterATick());
    host().ShowInterstitial();
    EXPECT_FALSE(showsAfterATick());
    host().HideInterstitial();
    EXPECT_TRUE(showsAfterATick());
    screen.setActive(false);
    // No tick comes between, so switching the screen off has to hide the advert within the same
    // call.
    EXPECT_FALSE(overlays().IsShowing("overlay_mid"));
}

TEST_F(AdOverlay, TheLoadingLayoutFitsAboveItsBarOrRefuses) {
    launchHost();
    host().SetOverlayAnchor("overlay_loading", {0, 0, 1, 1});
    ImmersiveLoadingOverlayLayout layout;
    ASSERT_TRUE(layout.TryShow(0, 0));
    const Rect shown = overlayAd("overlay_loading")->screenRect();
    // The advert starts at 110 and is 370 high, so it ends at 480 and fills what the bar leaves
    // free.
    EXPECT_NEAR(shown.y, 110, 0.1);
    EXPECT_NEAR(shown.height, 370, 0.1);
    // Closed here so that the last check can only pass if the refused call showed nothing.
    layout.Close();

    // A bar as high as the host leaves no room at all, which must lead to a refusal and not to an
    // advert of no height.
    layout.bottomBarHeight = 480;
    EXPECT_FALSE(layout.TryShow(800, 480));
    EXPECT_TRUE(log.contains("bottomBar/safeTop 过大 hostH=480"));
    EXPECT_FALSE(overlays().IsShowing("overlay_loading"));
}

// Each picture keeps two texels for every canvas unit it covers where it is shown (or all it has), and all its edges: a
// small overlay holds a fraction of the texels, and the interstitial shows the pictures as they were drawn.
TEST_F(AdOverlay, LoadsEachPictureWholeAtTwiceTheUnitsItCoversWhereItIsShown) {
    launchHost();
    // Checks the pictures of one advert and returns two sums of texels: those held in memory and
    // those of the pictures at full size.
    const auto texelsOfPictures = [](std::string_view adName) {
        SCOPED_TRACE(adName);
        Object& ad = overlayAd(adName)->object();
        const float unitsPerPixel = 1 / ad.getInParents<Canvas>()->scaleFactor();
        std::array<std::size_t, 2> heldAndDrawn{};
        for (const CanvasImage* image : ad.getAllInTree<CanvasImage>()) {
            const Texture* texture = image->texture.get();
            if (!texture) continue;
            const Image pixels = *texture->pixels();
            const float coveredUnits = image->object().require<LayoutRect>().screenRect().width * unitsPerPixel;
            // One texel is allowed for rounding, and a picture drawn smaller than the demand need
            // only be held whole. One that covers 100 units needs 199 texels across, or its full
            // width if that is less.
            EXPECT_GE(pixels.width, std::min(2 * coveredUnits - 1, static_cast<float>(texture->width())))
                << texture->name();
            // Shrinking by a whole factor must give back the drawn size exactly; a picture 512
            // wide with a factor of 4 holds 128. A cropped or rounded one would fail here.
            const int factor = texture->shrinkFactor;
            EXPECT_EQ(std::pair(pixels.width * factor, pixels.height * factor),
                      std::pair(texture->width(), texture->height()))
                << texture->name();
            heldAndDrawn[0] += static_cast<std::size_t>(pixels.width) * pixels.height;
            heldAndDrawn[1] += static_cast<std::size_t>(texture->width()) * texture->height();
        }
        return heldAndDrawn;
    };

    ASSERT_TRUE(host().ShowOverlayAd("overlay_playgame"));
    tick();
    const auto [small, drawn] = texelsOfPictures("overlay_playgame");
    EXPECT_LT(small, drawn / 4);
    ASSERT_TRUE(host().ShowInterstitial());
    tick();
    // The sums are not needed here; the call is made for the checks inside it.
    texelsOfPictures("overlay_interstitial");
}

TEST(AdArtwork, FitsEveryShapeWithoutPicturesOverlapping) {
    for (const AdAspect aspect : ImmersiveAdAspectRatios::Presets) {
        SCOPED_TRACE(aspect.label());
        const auto layers = composeArtwork(0, aspect.ratio());
        // The first layer has to be the plate, because the others are measured against it.
        const Rect plate = layers.front().rect;
        std::vector<Rect> placed;
        for (const ArtworkLayer& layer : layers) {
            // Layers that fill the whole plate lie behind the rest and would overlap with
            // everything.
            if (layer.rect == plate) continue;
            // The slack of 1e-4 absorbs rounding for layers that touch the edge of the plate.
            EXPECT_TRUE(plate.contains(layer.rect.min() + 1e-4f) && plate.contains(layer.rect.max() - 1e-4f));
            // The round illustration leaves its corners free, and the words have margins of their own.
            const Vec2 core = layer.rect.size() * 0.8f;
            const Rect inked{layer.rect.center().x - core.x / 2, layer.rect.center().y - core.y / 2, core.x, core.y};
            // Comparing with the layers placed so far covers each pair once.
            EXPECT_FALSE(std::ranges::any_of(placed, std::bind_front(&Rect::overlaps, inked))) << layer.picture;
            placed.push_back(inked);
        }
    }
}

}  // namespace
}  // namespace tennis
