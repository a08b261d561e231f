/*
 * Works out a rectangle's place on the screen by climbing the object tree. resolve() and
 * parentFrame() call each other until they reach a canvas or an object with no rectangle above it.
 */
#include "engine/canvas/layout_rect.h"

#include "engine/base/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"

namespace tennis {

void LayoutRect::stretch(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    anchoredPosition = sizeDelta = Vec2(0);
}

void LayoutRect::pin(Vec2 anchor, Vec2 newPivot, Vec2 offset) {
    anchorMin = anchorMax = anchor;
    pivot = newPivot;
    anchoredPosition = offset;
}

Rect LayoutRect::screenRect() const {
    const Frame frame = resolve();
    const Vec2 pixels = frame.size * frame.pixelsPerUnit;
    return {frame.corner.x, frame.corner.y, pixels.x, pixels.y};
}

LayoutRect::Frame LayoutRect::resolve() const {
    const Frame parent = parentFrame();
    const Vec2 span = parent.size * (anchorMax - anchorMin);
    const Vec2 pivotInParent = parent.size * anchorMin + span * pivot + anchoredPosition;
    const Vec2 ownSize = span + sizeDelta;
    // The parent's scale places the pivot and the own scale sizes the box, so scaling leaves the
    // pivot where it is. With a parent 800 wide at 2 pixels per unit, centred anchors and pivot, a
    // width of 100 and a local scale of 0.5, the pivot is at 800 and the box runs from 750 to 850.
    const Vec2 scale = parent.pixelsPerUnit * Vec2(object().localScale);
    return {parent.corner + pivotInParent * parent.pixelsPerUnit - ownSize * pivot * scale, ownSize, scale};
}

LayoutRect::Frame LayoutRect::parentFrame() const {
    const Object* parent = object().parent();
    if (!parent) return {};
    if (const auto* rect = parent->get<LayoutRect>()) return rect->resolve();
    if (const auto* canvas = parent->get<Canvas>()) {
        const float scale = canvas->scaleFactor();
        return {.size = screen::size() / scale, .pixelsPerUnit = Vec2(scale)};
    }
    return {};
}

}  // namespace tennis
