#include "screens/menus/loading_overlay.h"

#include "screens/menus/overlay_ads.h"

namespace tennis {
namespace {

// The advert's bottom left corner sits on the anchor.
const ImmersiveOverlayMgr::OverlayShowParams OverlayLayout{
    .anchorMin = Vec2(0), .anchorMax = Vec2(0), .pivot = Vec2(0), .anchoredPosition = Vec3(0)};

}  // namespace

void LoadingOverlay::updateOverlay(bool wanted) {
    if (!wanted || overlay_ads::isInterstitialUp()) return closeOverlay();
    overlay_ads::show(OverlayAdId, OverlayHostAnchor, OverlayLayout);
}

void LoadingOverlay::closeOverlay() {
    overlay_ads::close(OverlayAdId);
}

}  // namespace tennis
