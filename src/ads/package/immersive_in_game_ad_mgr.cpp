/*
 * Brings up the SDK's in-game adverts once and then runs the actions that wait for them.
 * InitImmersive starts a routine that waits for a graphics device, startSdk makes the SDK calls,
 * and finishStartUp opens the gate. The manager also hides adverts when they are disabled and
 * switches the colliders of registered advert roots.
 */
#include "ads/package/immersive_in_game_ad_mgr.h"

#include <algorithm>

#include "ads/package/ad_sdk.h"
#include "ads/package/immersive_ad_anchor.h"
#include "ads/package/immersive_overlay_mgr.h"
#include "ads/package/varnel_ads.h"
#include "engine/base/device.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace tennis {
namespace {

constexpr int kGraphicsWaitTicks = 120;

bool hasGraphicsDevice() {
    return !device().graphicsType.empty();
}

}  // namespace

void ImmersiveInGameAdMgr::onCreate() {
    if (g_Instance) {
        logWarning("[ImmersiveAdMgr] 场景中存在多个 ImmersiveInGameAdMgr，保留先注册的实例。");
        destroy();
        return;
    }
    g_Instance = this;
    object().keepAcrossScenes();
    // Captures plain `this`, so onDestroy must disconnect it.
    adsEnabledChanged_ = VarnelAds::OnAdsEnabledChanged.connect([this](bool enabled) {
        if (!enabled) HideAllShowingAds();
    });
    if (!autoInitOnAdsReady) return;
    VarnelAds::RegisterAfterReady([self = g_Instance] {
        if (self) self->InitImmersive();
    });
}

void ImmersiveInGameAdMgr::onDestroy() {
    // A duplicate that destroyed itself must not clear the first instance's registration.
    if (g_Instance != this) return;
    adsEnabledChanged_.disconnect();
    _adRoots.clear();
    g_Instance = nullptr;
}

void ImmersiveInGameAdMgr::InitImmersive() {
    if (initialized_ || _initStarted) return;
    // Returns before _initStarted is set, so a later call can still succeed once the object is
    // active.
    if (!object().activeInScene() || !enabled()) {
        logWarning("[ImmersiveAdMgr] InitImmersive：物体未激活，无法启动协程。");
        return;
    }
    _initStarted = true;
    startRoutine(startUp());
}

Routine ImmersiveInGameAdMgr::startUp() {
    if (!VarnelAds::IsReady()) {
        logWarning("[ImmersiveAdMgr] Ads 尚未就绪，请先 VarnelAds.OnCreate()。");
        _initStarted = false;
        co_return;
    }
    // Waits at most 119 ticks. startSdk checks the device again and gives up if there is still
    // none.
    for (int tick = 1; !hasGraphicsDevice() && tick < kGraphicsWaitTicks; ++tick) {
        co_await NextTick{};
    }
    // False after a failed attempt, which lets InitImmersive be called again.
    _initStarted = startSdk();
}

bool ImmersiveInGameAdMgr::startSdk() {
    if (!hasGraphicsDevice()) {
        logError("[ImmersiveAdMgr] Graphics device 仍为 null，放弃 Immersive 初始化。");
        return false;
    }
    // Names the SDK call in progress, so the handler below can log which one threw.
    std::string_view call = "isImmersiveSupported";
    try {
        const bool supported = AdSdk::current().isImmersiveSupported();
        logInfo("[ImmersiveAdMgr] Supported={}, computeShaders={}, graphicsDevice={}, platform={}",
                trueOrFalse(supported), trueOrFalse(device().computeShaders), device().graphicsType, device().platform);
        if (!supported) {
            logWarning("[ImmersiveAdMgr] 当前设备不支持 Immersive In-Game Display Ads，跳过初始化。");
            // True although nothing was started: an unsupported device stays so, and _initStarted
            // then blocks further attempts.
            return true;
        }
        call = "initializeImmersive";
        // The SDK may answer after this object is gone, hence the handle.
        AdSdk::current().initializeImmersive([self = Handle(this)] {
            if (self) self->finishStartUp();
        });
        return true;
    } catch (const std::exception& error) {
        logError("[ImmersiveAdMgr] {} 异常: {}", call, error.what());
        return false;
    }
}

void ImmersiveInGameAdMgr::finishStartUp() {
    logInfo("[ImmersiveAdMgr] 初始化完成。");
    // Must be set before the waiting actions run: PreloadAll, for one, checks isLiveAndInitialized
    // and would skip its work.
    initialized_ = true;
    OnImmersiveReady.runWaiting();
}

void ImmersiveInGameAdMgr::SetMeasureCamera(Camera* camera) {
    if (!camera) {
        logWarning("[ImmersiveAdMgr] SetMeasureCamera：camera 为空。");
        return;
    }
    measureCamera = camera;
    const std::string& name = camera->object().name;
    // The camera is only recorded in this case; finishStartUp does not pass it on.
    if (!initialized_) {
        logWarning(
            "[ImmersiveAdMgr] SetMeasureCamera：Immersive 尚未初始化，已记录相机={}，初始化后需再次调用才会生效。",
            name);
        return;
    }
    AdSdk::current().setMeasureCamera(*camera);
    logInfo("[ImmersiveAdMgr] SetMeasureCamera={} orthographic={} depth={}", name, trueOrFalse(camera->orthographic),
            camera->depth);
}

void ImmersiveInGameAdMgr::HideAllShowingAds() {
    // Includes inactive anchors, which may hold an advert as well.
    for (ImmersiveAdAnchor* anchor : findComponents<ImmersiveAdAnchor>(Include::Inactive)) {
        anchor->HideShowingAd();
    }
    if (auto* overlays = ImmersiveOverlayMgr::Instance()) overlays->CloseAll();
}

void ImmersiveInGameAdMgr::RegisterAd(Object* root) {
    if (root && std::ranges::count(_adRoots, Handle(root)) == 0) _adRoots.emplace_back(root);
}

void ImmersiveInGameAdMgr::UnregisterAd(Object* root) {
    if (root) std::erase(_adRoots, Handle(root));
}

void ImmersiveInGameAdMgr::SetImmersiveClicksEnabled(bool enabled) {
    // Removes empty handles first, so the loop visits only roots that still exist.
    std::erase(_adRoots, Handle<Object>());
    for (const auto& root : _adRoots) {
        SetAdCollidersEnabled(root.get(), enabled);
    }
}

void ImmersiveInGameAdMgr::SetAdCollidersEnabled(Object* root, bool enabled) {
    if (!root) return;
    // Reaches the whole tree below the root, so one call covers an advert made of several objects.
    for (Collider* collider : root->getAllInTree<Collider>()) {
        collider->setEnabled(enabled);
    }
}

}  // namespace tennis
