/*
 * Compares an item's rectangle with the screen each frame, in viewport units, and switches the
 * item or its object's whole tree accordingly. The size is measured once at start, so a later
 * change of inset or viewport is not noticed.
 */
#include "ui_toolkit/ui_hide_switcher.h"

#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {

void UIHideSwitcher::onStart() {
    if (!mainChildTexture) {
        mainChildTexture = object().get<GUITexture>();
        isTextureItSelf = true;
    }
    if (!mainChildTexture) return;
    const Vec2 viewport = renderCamera ? Vec2(renderCamera->pixelWidth(), renderCamera->pixelHeight()) : screen::size();
    relativeWidthHeight = mainChildTexture->m_PixelInset.size() / viewport;
}

void UIHideSwitcher::onUpdate() {
    if (!mainChildTexture) return;
    const bool onScreen = isOnScreen();
    if (isTextureItSelf) {
        // Only the texture is disabled here, so this component keeps updating.
        mainChildTexture->setEnabled(onScreen);
    } else if (onScreen != mainChildTexture->object().activeInScene()) {
        object().setTreeActive(onScreen);
        object().setActive(true);  // it has to go on watching
    }
}

bool UIHideSwitcher::isOnScreen() const {
    constexpr float kLowerMargin = 0.5f;  // viewport units
    const Object& watched = mainChildTexture->object();
    const Vec2 halfScale = Vec2(watched.localScale) / 2.0f;
    const Vec2 low = Vec2(watched.position()) - halfScale;
    // An 80 pixel wide item in an 800 pixel viewport adds 0.1. With no scale, it counts as on
    // screen at x = -0.55 but not at -0.65.
    const Vec2 high = Vec2(watched.position()) + relativeWidthHeight + halfScale;
    return low.x <= 1 && low.y <= 1 && high.x >= -kLowerMargin && high.y >= -kLowerMargin;
}

}  // namespace tennis
