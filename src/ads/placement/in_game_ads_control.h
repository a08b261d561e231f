#pragma once

#include "ads/placement/screen_ad_control.h"
#include "engine/base/math.h"

namespace tennis {

class InGameAdsControl : public ScreenAdControl {
public:
    InGameAdsControl() : ScreenAdControl("overlay_playgame") {}

    // Where the overlay's host is put back after the match: anchor minimum x and y, then maximum x and y.
    Vec4 BottomVec{1, 1, 1, 1};

    void onDestroy() override;
};

}  // namespace tennis
