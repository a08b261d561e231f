/*
 * Reads the Android API level and, from 23 up, registers the back end, starts the ads and then
 * applies the ad-free state; below 23 it does none of these.
 */
#include "ads/placement/ads_bootstrap.h"

#include "ads/package/mobile_ads_backend.h"
#include "ads/placement/keep_single.h"
#include "engine/base/log.h"
#include "engine/runtime/host_bridge.h"

namespace tennis {
namespace {

constexpr int kLowestApiLevel = 23;

}  // namespace

int AdsBootstrap::GetAndroidSdkInt() {
    return std::get<int>(host::readPlatformValue("android.os.Build$VERSION", "SDK_INT"));
}

void AdsBootstrap::onStart() {
    const int level = GetAndroidSdkInt();
    logInfo("AdsBootstrap AndroidSdkVersion={}", level);
    if (level < kLowestApiLevel) {
        logInfo("AdsBootstrap skip init, AndroidSdkVersion < {}", kLowestApiLevel);
        return;
    }
    // Goes first, because OnCreate gives up with an error when no back end has been set.
    MobileAdsBackend::EnsureRegistered();
    VarnelAds::OnCreate();
    KeepSingle::SyncAdFree();
}

}  // namespace tennis
