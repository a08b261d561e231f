/*
 * Ties the shared overlay control to "overlay_mid" and adds no condition of its own.
 */
#pragma once

#include "ads/placement/screen_ad_control.h"

namespace tennis {

class StartSceneAdControl : public ScreenAdControl {
public:
    static constexpr std::string_view AdId = "overlay_mid";

    StartSceneAdControl() : ScreenAdControl(AdId) {}
};

}  // namespace tennis
