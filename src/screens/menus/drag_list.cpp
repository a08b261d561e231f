/*
 * Turns the first touch into begin, drag and end calls on the derived list, and runs the throw
 * that a quick swipe leaves behind. A touch belongs to the list only if it began inside the
 * camera's viewport, and touchPictureArea remembers that until it ends. The derived list calls
 * release when a swipe ends; a throw or an interrupted touch finishes in SetGrid.
 */
#include "screens/menus/drag_list.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "ui_toolkit/gui_input.h"

namespace tennis {
namespace {

constexpr float kSlowestThrow = 1;  // screens per second

}  // namespace

bool DragList::JudgeIfTouchInCamera(float x, float y, float /*z*/) const {
    const Vec2 low = setCam->viewport.min() * screen::size();
    const Vec2 high = setCam->viewport.max() * screen::size();
    return x >= low.x && x <= high.x && y >= low.y && y <= high.y;
}

void DragList::readTouch() {
    if (isGuiInputBlocked()) {
        // Input blocked in the middle of a drag drops the touch and settles the list; the exchange
        // makes that happen once, not every frame.
        if (std::exchange(touchPictureArea, false)) SetGrid();
        return;
    }
    if (input::touches().empty()) return;
    const Touch& touch = input::touches().front();
    if (touch.phase == TouchPhase::Began && JudgeIfTouchInCamera(touch.position.x, touch.position.y)) {
        // Clears touchPictureArea too, so it has to come before the flag is set.
        stopMotion();
        touchPictureArea = true;
        touchBeginPosition = touch.position;
        touchTime = 0;
        beginTouch();
    } else if (touchPictureArea && touch.phase == TouchPhase::Moved) {
        touchTime += clocks::gameDelta();
        touchDeltaPosition = touch.delta / screen::size().x;
        drag(touch.delta);
    } else if (touchPictureArea && touch.phase == TouchPhase::Ended) {
        touchTime += clocks::gameDelta();
        touchPictureArea = false;
        touchEndPosition = touch.position;
        endTouch();
    } else if (touchPictureArea && touch.phase == TouchPhase::Cancelled) {
        touchPictureArea = false;
        SetGrid();
    }
}

void DragList::release(float screensTravelled) {
    const float swipeSpeed = std::abs(screensTravelled) / touchTime;
    // Negated so that no travel in no time, which gives NaN, settles the list as well.
    if (!(swipeSpeed > kSlowestThrow)) return SetGrid();
    accSpeed = std::copysign(throwSpeed(swipeSpeed), screensTravelled);
    acc = std::copysign(acc, -screensTravelled);
    // The time until the speed reaches zero: a throw at 3 slowed by 2 lasts 1.5 seconds.
    accTime = std::abs(accSpeed / acc);
    accCurrentTime = 0;
    beginAccRunTrigger = true;
}

void DragList::stepThrow() {
    if (!beginAccRunTrigger) return;
    const float seconds = clocks::gameDelta();
    accCurrentTime += seconds;
    if (accCurrentTime < accTime && coast(accSpeed * seconds)) {
        accSpeed += acc * seconds;
    } else {
        beginAccRunTrigger = false;
        SetGrid();
    }
}

void DragList::stopMotion() {
    beginUniformRunTrigger = false;
    beginAccRunTrigger = false;
    touchPictureArea = false;
}

}  // namespace tennis
