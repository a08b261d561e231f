/*
 * Logs the canvas elements under a press, as an aid in finding what takes a click. At each tick it
 * looks for a press that has just begun, casts it through the current event system and writes one
 * line for each hit.
 */
#include "ads/placement/ui_raycast_debugger.h"

#include <optional>

#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_events.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

// The mouse counts only while there are no touches. Otherwise only the front touch is looked at,
// and only in the tick in which it began, so a held finger is logged once.
std::optional<Vec2> newPress() {
    if (input::touchCount() == 0) {
        return input::wentDown(Button::Mouse) ? std::optional(input::mousePosition()) : std::nullopt;
    }
    const Touch& first = input::touches().front();
    return first.phase == TouchPhase::Began ? std::optional(first.position) : std::nullopt;
}

std::string describe(const Canvas* canvas) {
    if (!canvas) return "no Canvas";
    return fmt::format("{} (sortingLayer={}, sortingOrder={})", canvas->object().name, canvas->sortingLayerName,
                       canvas->sortingOrder);
}

}  // namespace

void UiRaycastDebugger::onUpdate() {
    const auto press = newPress();
    if (!press) return;
    const CanvasEvents* events = CanvasEvents::current();
    if (!events) {
        logWarning("[UiRaycastDebugger] No event system is active, so no interface raycast was done.");
        return;
    }
    const auto hits = events->raycastAll(*press);
    logInfo("[UiRaycastDebugger] Click at ({:.2f}, {:.2f}), hits={}", press->x, press->y, hits.size());
    for (int index = 0; const CanvasHit& hit : hits) {
        logInfo("[UiRaycastDebugger] [{}] {}, raycaster={}, canvas={}, depth={}", index++, hit.object->name,
                hit.raycaster.empty() ? "no raycaster" : hit.raycaster, describe(hit.canvas.get()), hit.depth);
    }
}

}  // namespace tennis
