/*
 * Registers the mobile backend and starts the SDK through it. The SDK's callback only posts to the
 * main thread, where the adapters are logged and onReady runs.
 */
#include "ads/package/mobile_ads_backend.h"

#include "ads/package/ad_sdk.h"
#include "engine/base/log.h"

namespace tennis {
namespace {

// A missing status ends here without calling onReady, so the caller gets no signal. An empty
// adapter list still counts as success.
void finishInitialization(const std::optional<AdSdkStatus>& status, const std::function<void()>& onReady) {
    if (!status) {
        logError("[VarnelAds.Mobile] The initialization status is null.");
        return;
    }
    for (const AdAdapterStatus& adapter : *status) {
        logInfo("[VarnelAds.Mobile] Adapter={} State={} Latency={}ms", adapter.name, adapter.state,
                adapter.latencyMilliseconds);
    }
    logInfo("[VarnelAds.Mobile] 初始化完成。");
    if (onReady) onReady();
}

}  // namespace

void MobileAdsBackend::EnsureRegistered() {
    // Both registration hooks lead here, so the second call does nothing, and a backend registered
    // earlier is kept.
    if (VarnelAds::HasBackend()) return;
    VarnelAds::Use(std::make_unique<MobileAdsBackend>());
    logInfo("[VarnelAds.Mobile] Backend registered.");
}

void MobileAdsBackend::Initialize(std::function<void()> onReady) {
    AdSdk::current().initialize([onReady](std::optional<AdSdkStatus> status) {
        // Both values are captured by copy because the posted task may run after Initialize and
        // the callback have returned.
        AdSdk::current().postToMainThread([onReady, status] { finishInitialization(status, onReady); });
    });
}

}  // namespace tennis
