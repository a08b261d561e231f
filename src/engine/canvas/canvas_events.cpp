/*
 * Finds the graphics under a point and turns a finger's press and release into a click. onUpdate()
 * remembers the button under each new touch and compares it with the one under the finger at the
 * end.
 */
#include "engine/canvas/canvas_events.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_button.h"
#include "engine/canvas/graphics.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace tennis {

CanvasEvents* CanvasEvents::current() {
    return current_ && current_->isActiveAndEnabled() ? current_.get() : nullptr;
}

std::vector<CanvasHit> CanvasEvents::raycastAll(Vec2 point) const {
    std::vector<CanvasHit> hits;
    for (Canvas* canvas : Canvas::all()) {
        for (int depth = 0; const Graphic* graphic : visibleGraphics(canvas->object())) {
            if (graphic->raycastTarget && graphic->rect().screenRect().contains(point)) {
                hits.push_back({graphic->object(), canvas, "Canvas", depth});
            }
            ++depth;
        }
    }
    // Canvases and their graphics were both gathered from back to front, so one reversal puts the
    // topmost first.
    std::ranges::reverse(hits);
    return hits;
}

void CanvasEvents::onEnable() {
    // The first active one keeps its place when another is enabled.
    if (!current()) current_ = this;
}

void CanvasEvents::onUpdate() {
    for (const Touch& touch : input::touches()) {
        if (touch.phase == TouchPhase::Began) {
            pressedByFinger_[touch.finger] = buttonAt(touch.position);
        } else if (touch.phase == TouchPhase::Ended) {
            // A cancelled touch never gets here; its entry stays until the finger begins again.
            const auto pressed = std::exchange(pressedByFinger_[touch.finger], {});
            if (pressed && pressed == buttonAt(touch.position)) pressed->clicked.emit();
        }
    }
}

CanvasButton* CanvasEvents::buttonAt(Vec2 point) const {
    const auto hits = raycastAll(point);
    // Only the topmost hit counts, so a graphic outside any button blocks the button behind it.
    CanvasButton* button = hits.empty() ? nullptr : hits.front().object->getInParents<CanvasButton>();
    return button && button->takesClicks() ? button : nullptr;
}

}  // namespace tennis
