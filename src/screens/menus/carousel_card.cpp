/*
 * Measures the tested item once at the start, then compares its box with the derived class's
 * limits on each update and switches the card to match. A texture on the card itself is merely
 * enabled or disabled, so the object stays active and keeps updating.
 */
#include "screens/menus/carousel_card.h"

#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {

void CarouselCard::onStart() {
    if (!mainChildTexture) {
        mainChildTexture = object().get<GUITexture>();
        isTextureItSelf = true;
    }
    if (!mainChildTexture) return logError("add guitexture to {}", object().name);
    const Rect& inset = mainChildTexture->m_PixelInset;
    if (inset.width < 0 || inset.height < 0) {
        logWarning("{}'s  pixelInset.width or height could't < 0", mainChildTexture->object().name);
    }
    const Vec2 view = renderCamera ? Vec2(renderCamera->pixelWidth(), renderCamera->pixelHeight()) : screen::size();
    // A 96 pixel wide item in a 480 pixel wide view gives 0.2.
    relativeWidthHeight = inset.size() / view;
}

void CarouselCard::onUpdate() {
    if (!mainChildTexture) return;
    const bool inView = isInView();
    if (isTextureItSelf) return mainChildTexture->setEnabled(inView);

    const bool shown = mainChildTexture->object().activeSelf();
    // Acts on the change alone, so onCameIntoView runs once for each entry unless needsWaking asks
    // for more.
    if (inView && (!shown || needsWaking())) {
        object().setTreeActive(true);
        onCameIntoView();
    } else if (!inView && shown) {
        // The root stays on, to see the card come back.
        object().setTreeActive(false);
        object().setActive(true);
    }
}

bool CarouselCard::isInView() const {
    const Object& item = mainChildTexture->object();
    const Vec2 halfScale = Vec2(item.localScale) / 2.0f;
    const Vec2 low = Vec2(item.position()) - halfScale;
    // With limits 0 and 1, no scale and a width of 0.2, an item at x -0.1 ends at 0.1 and still
    // counts as in view.
    const Vec2 high = Vec2(item.position()) + relativeWidthHeight + halfScale;
    return low.x <= highest_ && low.y <= highest_ && high.x >= lowest_ && high.y >= lowest_;
}

}  // namespace tennis
