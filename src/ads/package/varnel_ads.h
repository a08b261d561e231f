#pragma once

#include <functional>
#include <memory>

#include "ads/package/ready_gate.h"
#include "engine/base/signal.h"

namespace tennis {

class IAdsBackend {
public:
    virtual ~IAdsBackend() = default;

    // Starts the SDK and calls `onReady` on the main thread once it is ready.
    virtual void Initialize(std::function<void()> onReady) = 0;
};

// The entry point of the ad package: starts the one back end, and owns the switch that turns adverts off.
class VarnelAds {
public:
    static bool HasBackend() { return _backend != nullptr; }
    static bool IsReady() { return _ready; }
    static bool AdsEnabled() { return _adsEnabled; }

    static inline ReadyGate OnReady{IsReady};
    static inline Signal<bool> OnAdsEnabledChanged;

    static void Use(std::unique_ptr<IAdsBackend> backend);  // throws std::invalid_argument for null
    static void OnCreate();
    static void RegisterAfterReady(std::function<void()> action) { OnReady.add(std::move(action)); }
    static void SetAdsEnabled(bool enabled);

private:
    static inline std::unique_ptr<IAdsBackend> _backend;
    static inline bool _started = false;
    static inline bool _ready = false;
    static inline bool _adsEnabled = true;
};

}  // namespace tennis
