#pragma once

#include "ads/package/varnel_ads.h"

namespace tennis {

// Starts whichever advertising SDK the platform has installed.
class MobileAdsBackend : public IAdsBackend {
public:
    static void RegisterOnSubsystemRegistration() { EnsureRegistered(); }
    static void RegisterBeforeSceneLoad() { EnsureRegistered(); }
    static void EnsureRegistered();

    void Initialize(std::function<void()> onReady) override;
};

}  // namespace tennis
