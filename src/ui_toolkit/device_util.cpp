/*
 * Computes the scale from a design size of 800 by 480, turned to suit the orientation, to the real
 * screen. The design size must be set before updateByScreenResize() divides by it.
 */
#include "ui_toolkit/device_util.h"

#include "engine/base/log.h"
#include "engine/base/screen.h"

namespace tennis {

void DeviceUtil::Init() {
    if (inited) return;
    inited = true;
    SetLandscape(isLandscape);
}

void DeviceUtil::SetLandscape(bool landscape) {
    isLandscape = landscape;
    ApplyDesignResolution();
    updateByScreenResize();
}

void DeviceUtil::ApplyDesignResolution() {
    constexpr int kLongSide = 800;
    constexpr int kShortSide = 480;
    fullscreenWidth = isLandscape ? kLongSide : kShortSide;
    fullscreenHeight = isLandscape ? kShortSide : kLongSide;
    ngui_Scale_Height = static_cast<float>(fullscreenHeight);
}

void DeviceUtil::updateByScreenResize() {
    width = screen::width();
    height = screen::height();
    logError("updateByScreenResize: width={} height={} isLandscape={}", width, height, trueOrFalse(isLandscape));
    scaleX = screen::size().x / static_cast<float>(fullscreenWidth);
    scaleY = screen::size().y / static_cast<float>(fullscreenHeight);
    ngui_Scale = screen::size().y / ngui_Scale_Height;
    // Relative to the height scale: a landscape screen of 1280 by 720 has scaleX 1.6 and
    // ngui_Scale 1.5, giving about 1.07 here and 1 for adjustScaleY.
    adjustScaleX = scaleX / ngui_Scale;
    adjustScaleY = scaleY / ngui_Scale;
}

}  // namespace tennis
