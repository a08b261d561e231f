#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace tennis {

// The advert that both the curtain and the loading scene show.
class LoadingOverlay {
public:
    static constexpr std::string_view OverlayAdId = "overlay_loading";
    static constexpr Vec4 OverlayHostAnchor{0.03f, 0.13f, 0.03f, 0.13f};

protected:
    // Once a tick. An interstitial closes the advert whether or not it is wanted.
    static void updateOverlay(bool wanted);
    static void closeOverlay();
};

}  // namespace tennis
