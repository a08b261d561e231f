/*
 * Declares the single manager that tracks whether in-game adverts can be loaded. Its static
 * members let other code ask for readiness or queue an action before an instance exists, and the
 * instance holds the start-up state and the registered roots.
 */
#pragma once

#include <vector>

#include "ads/package/ready_gate.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace tennis {

class Camera;

// Starts the SDK's in-game adverts once the facade is ready, and is the gate that every load waits for.
class ImmersiveInGameAdMgr : public Component {
public:
    static ImmersiveInGameAdMgr* Instance() { return g_Instance.get(); }
    // False both without an instance and before the SDK has reported back, so callers need no
    // separate null check.
    static bool isLiveAndInitialized() { return g_Instance && g_Instance->initialized_; }

    // Belongs to the class and not to an instance, so actions can be added in any order relative
    // to onCreate.
    static inline ReadyGate OnImmersiveReady{isLiveAndInitialized};
    static void RegisterAfterImmersiveReady(std::function<void()> action) { OnImmersiveReady.add(std::move(action)); }

    Handle<Camera> measureCamera;
    bool autoInitOnAdsReady = true;

    bool IsInitialized() const { return initialized_; }
    void InitImmersive();
    void SetMeasureCamera(Camera* camera);
    void HideAllShowingAds();

    void RegisterAd(Object* root);
    void RegisterAd(Component& ad) { RegisterAd(&ad.object()); }
    void UnregisterAd(Object* root);
    void UnregisterAd(Component& ad) { UnregisterAd(&ad.object()); }
    const std::vector<Handle<Object>>& AdRoots() const { return _adRoots; }

    void SetImmersiveClicksEnabled(bool enabled);
    void SetImmersiveClicksEnabled(Object* root, bool enabled) { SetAdCollidersEnabled(root, enabled); }
    void SetImmersiveClicksEnabled(Component& ad, bool enabled) { SetAdCollidersEnabled(&ad.object(), enabled); }
    static void SetAdCollidersEnabled(Object* root, bool enabled);

    void onCreate() override;
    void onDestroy() override;

private:
    Routine startUp();
    bool startSdk();  // false when another attempt may still succeed
    void finishStartUp();

    static inline Handle<ImmersiveInGameAdMgr> g_Instance;
    // Holds each root once; entries may become empty until SetImmersiveClicksEnabled removes them.
    std::vector<Handle<Object>> _adRoots;
    // True while an attempt runs and after one that must not be repeated.
    bool _initStarted = false;
    bool initialized_ = false;
    Connection adsEnabledChanged_;
};

}  // namespace tennis
