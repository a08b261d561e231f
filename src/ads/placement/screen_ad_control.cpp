/*
 * Asks the ad host at every tick to show or close this overlay, and closes it on being disabled.
 * Without a host it does nothing.
 */
#include "ads/placement/screen_ad_control.h"

#include "ads/placement/keep_single.h"

namespace tennis {

void ScreenAdControl::onUpdate() {
    KeepSingle* host = KeepSingle::Instance();
    if (!host) return;
    if (!host->isInterstitialUp() && hasRoom()) {
        host->ShowOverlayAd(overlayId_);
    } else {
        host->CloseOverlayAd(overlayId_);
    }
}

void ScreenAdControl::onDisable() {
    if (auto* host = KeepSingle::Instance()) host->CloseOverlayAd(overlayId_);
}

}  // namespace tennis
