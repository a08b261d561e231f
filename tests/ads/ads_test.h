/*
 * Gives the ad tests a desktop SDK, an ad host to launch, and shortcuts to the singletons they
 * question. The constructor installs the SDK and registers the content; a test then calls
 * launchHost or builds its own objects. Tests steer the SDK through the shared sdk member.
 */
#pragma once

#include "ads/package/immersive_ad_inventory.h"
#include "ads/package/immersive_in_game_ad_mgr.h"
#include "ads/package/mobile_ads_backend.h"
#include "ads/placement/keep_single.h"
#include "content/ads/ad_content.h"
#include "desktop/ad_sdk/ad_view.h"
#include "desktop/ad_sdk/desktop_ad_sdk.h"
#include "desktop/host/desktop_host.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"
#include "ui_toolkit/my_widget_scale.h"

namespace tennis {

// The ad system on the desktop's SDK, without the game around it.
class AdsTest : public EngineTest {
protected:
    // The sdk member is declared below with its own initialiser, so it already exists when this
    // body installs it.
    AdsTest() {
        AdSdk::install(sdk);
        describeDesktopPlatform();
        registerAdContent();
    }

    // The game's own ad host, given time to load an advert for every name.
    void launchHost(int width = 800, int height = 480) {
        launch(width, height);
        createObject("Screen").add<MyWidgetScale>();
        instantiate(loadTemplate("ImmersiveAds/AdsBootstrap"));
        runFor(1);
    }

    static KeepSingle& host() { return *Handle(KeepSingle::Instance()); }
    static ImmersiveAdInventory& inventory() { return *Handle(ImmersiveAdInventory::Instance()); }
    static ImmersiveOverlayMgr& overlays() { return *Handle(ImmersiveOverlayMgr::Instance()); }
    static Handle<LayoutRect> overlayAd(std::string_view name) { return overlays().TryGetAdRectTransform(name); }

    // At the origin, looking along +z.
    static Camera& addMainCamera() {
        Object& eye = createObject("Eye");
        eye.tag = "MainCamera";
        return eye.add<Camera>();
    }

    // Counts lines, not occurrences: a line that holds the text twice counts once.
    std::ptrdiff_t countLines(std::string_view text) const {
        return std::ranges::count_if(log.lines, [=](const std::string& line) { return line.find(text) != line.npos; });
    }

    // Fails a test that leaves failed steps behind, even when its own expectations held.
    void TearDown() override { EXPECT_EQ(failedStepCount(), 0); }

    std::shared_ptr<DesktopAdSdk> sdk = std::make_shared<DesktopAdSdk>();
};

}  // namespace tennis
