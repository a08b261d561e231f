/*
 * Passes overlay advert requests to the single ad host, looking it up anew on each call and
 * dropping the request when there is none.
 */
#include "screens/menus/overlay_ads.h"

#include "ads/placement/keep_single.h"

namespace tennis::overlay_ads {

bool isInterstitialUp() {
    const KeepSingle* host = KeepSingle::Instance();
    return host && host->isInterstitialUp();
}

void anchor(std::string_view adId, Vec4 anchors) {
    if (KeepSingle* host = KeepSingle::Instance()) host->SetOverlayAnchor(adId, anchors);
}

void show(std::string_view adId, Vec4 anchors, const ImmersiveOverlayMgr::OverlayShowParams& layout) {
    // The anchor is set first, so the host has it when the advert is shown.
    anchor(adId, anchors);
    if (KeepSingle* host = KeepSingle::Instance()) host->ShowOverlayAd(adId, layout);
}

void close(std::string_view adId) {
    if (KeepSingle* host = KeepSingle::Instance()) host->CloseOverlayAd(adId);
}

}  // namespace tennis::overlay_ads
