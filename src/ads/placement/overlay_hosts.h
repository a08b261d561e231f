#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/layout_rect.h"

namespace tennis {

// The rectangles in which the ad host's overlays show. The one named "Host_ui" hosts "overlay_ui".
class OverlayHosts {
public:
    static constexpr std::string_view kInterstitialHost = "Host_interstitial";
    // The SDK may still be laying an advert out just after it appears, so a new one is watched closely.
    static constexpr float SettleSeconds = 1;
    static constexpr float CheckInterval = 0.25f;

    void collect(Object& root);
    void setAnchors(std::string_view overlayId, Vec4 anchors);
    // Nudges every showing host whose advert crosses an edge of the screen back inside.
    void keepOnScreen();

private:
    struct HostState {
        std::string overlayId;
        Handle<LayoutRect> rt;
        bool wasShowing = false;
        double showingSince = 0;
        double nextCheck = 0;
    };

    std::vector<HostState> _hostList;
    Vec2 lastScreenSize_{0};
};

}  // namespace tennis
