/*
 * Checks how the adverts start up: actions that wait for readiness, conditions that prevent
 * loading, and a second copy of the host. Outcomes are read from the log and from the order in
 * which callbacks append to a string.
 */
#include "ads/ads_test.h"
#include "engine/base/device.h"
#include "engine/runtime/host_bridge.h"

namespace tennis {
namespace {

using AdStartUp = AdsTest;

TEST_F(AdStartUp, WaitingActionsRunOnceInOrderAndLaterOnesAtOnce) {
    std::string ran;
    VarnelAds::RegisterAfterReady([&] { ran += "a"; });
    // Added and removed again before readiness, so its x must not turn up in the result.
    VarnelAds::OnReady.remove(VarnelAds::OnReady.add([&] { ran += "x"; }));
    ImmersiveInGameAdMgr::RegisterAfterImmersiveReady([&] { ran += "c"; });
    VarnelAds::RegisterAfterReady([&] { ran += "b"; });
    // There is no backend yet, so this call logs that and leaves the waiting actions in place.
    VarnelAds::OnCreate();
    EXPECT_TRUE(log.contains("未注册 IAdsBackend"));

    launchHost();
    VarnelAds::OnCreate();
    runFor(1);
    ImmersiveInGameAdMgr::RegisterAfterImmersiveReady([&] { ran += "d"; });

    // The c was registered before the b but waits for the later, immersive stage, so both actions
    // of the first stage run ahead of it. The d comes after readiness and runs at once.
    EXPECT_EQ(ran, "abcd");
    // Start-up completes once, although OnCreate is called again after the launch.
    EXPECT_EQ(countLines("[VarnelAds.Mobile] 初始化完成。"), 1);
    EXPECT_TRUE(inventory().IsReady("overlay_ui"));
    EXPECT_THROW(VarnelAds::Use(nullptr), std::invalid_argument);
}

TEST_F(AdStartUp, NothingLoadsWhenAStepOfItFails) {
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"skip init, AndroidSdkVersion < 23",
         [] { host::setPlatformValue("android.os.Build$VERSION", "SDK_INT", 22); }},
        {"status is null", [this] { sdk->conditions.reportsStatus = false; }},
        {"Graphics device 仍为 null", [] { device().graphicsType.clear(); }},
        {"当前设备不支持", [this] { sdk->conditions.supportsImmersive = false; }},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.first);
        inNewProcess([&] {
            // The condition has to be broken before the launch, because start-up examines it
            // there. The separate process keeps the damage away from the next case.
            failure.second();
            launchHost();
            runFor(3);
            // Exactly one line in three seconds: the failure is final and not retried on each
            // tick.
            EXPECT_EQ(countLines(failure.first), 1);
            EXPECT_FALSE(log.contains("Loading adName"));
            EXPECT_FALSE(host().ShowOverlayAd("overlay_ui"));
        });
    }
}

TEST_F(AdStartUp, ASecondHostRemovesItselfAndLeavesTheFirstWorking) {
    launchHost();
    const Handle<KeepSingle> first = host();
    const Handle<Object> copy = instantiate(loadTemplate("ImmersiveAds/AdsBootstrap"));
    tick();

    // The copy is gone after one tick, and the first host is still the one that callers reach.
    EXPECT_FALSE(copy);
    EXPECT_EQ(&host(), first.get());
    EXPECT_TRUE(host().ShowInterstitial());
    runFor(5.1);
    tapAt(findObject("closeButton")->require<LayoutRect>().screenRect().center());
    EXPECT_FALSE(host().IsInterstitialShowing());
}

}  // namespace
}  // namespace tennis
