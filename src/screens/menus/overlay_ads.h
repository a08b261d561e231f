#pragma once

#include <string_view>

#include "ads/package/immersive_overlay_mgr.h"

// The menus' requests for overlay adverts. Without an ad host they do nothing.
namespace tennis::overlay_ads {

bool isInterstitialUp();
void anchor(std::string_view adId, Vec4 anchors);  // minimum x and y, maximum x and y
void show(std::string_view adId, Vec4 anchors, const ImmersiveOverlayMgr::OverlayShowParams& layout = {});
void close(std::string_view adId);

}  // namespace tennis::overlay_ads
