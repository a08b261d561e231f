#pragma once

#include <map>

#include "ads/package/ad_sdk.h"

namespace tennis {

// The advertising SDK of the desktop build: invented brands, no network, and delays on the engine's real-time clock.
class DesktopAdSdk : public AdSdk {
public:
    // The moods of a real network, for tests.
    struct Conditions {
        bool reportsStatus = true;
        bool supportsImmersive = true;
        bool offersInspection = true;
        float startSeconds = 0.1f;
        float loadSeconds = 0.25f;
        std::optional<AdLoadError> loadError;  // while set, every load ends with it
    };

    Conditions conditions;

    void initialize(std::function<void(std::optional<AdSdkStatus>)> completion) override;
    void postToMainThread(std::function<void()> step) override { after(0, std::move(step)); }
    bool isImmersiveSupported() const override { return conditions.supportsImmersive; }
    void initializeImmersive(std::function<void()> completion) override;
    void setMeasureCamera(Camera& camera) override;
    void load(AdLoader loader) override;
    std::optional<AdInspectorType> inspectorType(AdLoaderKind kind) const override;

private:
    void after(float realSeconds, std::function<void()> step);
    void finishLoad(const AdLoader& loader);
    int nextBrandFor(const std::string& adUnitId);

    Handle<Component> timers_;
    std::map<std::string, int> brandByUnit_;
};

}  // namespace tennis
