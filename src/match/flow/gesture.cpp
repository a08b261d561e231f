/*
 * Turns touch positions into a swipe: beginSwipe and restartSwipe set the shared start and end
 * points, and the vector between them is then measured or tested for its direction.
 */
#include "match/flow/gesture.h"

#include "core/global_define.h"
#include "engine/input/input.h"

namespace tennis {

void fingerPara::SetFingerPara(Vec3 fingerStart, Vec3 fingerEnd, float fingerTouchTime) {
    direction = fingerEnd - fingerStart;
    touchTime = fingerTouchTime;
    fingerTouchUp = direction.y >= 0;
    // The sign has to be read before this fold: (30, -40) becomes (30, 40) with fingerTouchUp
    // false, and its length stays 50 pixels.
    direction.y = std::abs(direction.y);
    actualLength = glm::length(direction) / GlobalDefine::GetDPI();
    // A mere tap counts as speed 0, which also keeps a touch time of zero out of the division.
    speed = actualLength < 0.01f || touchTime < 0.01f ? 0 : actualLength / touchTime;
}

void Gesture::beginSwipe(Vec2 position) {
    currentFingerState = FINGER_STATE_MOVE;
    touchStartPosition = touchMovedPosition = Vec3(position, 0);
    fingerTouchTime = 0;
}

// A finger that is already down starts its swipe where it is now.
void Gesture::restartSwipe() {
    currentFingerState = FINGER_STATE_NULL;
    touchStartPosition = touchMovedPosition = Vec3(0);
    if (input::touchCount() == 0) return;
    const Touch& touch = input::touches().front();
    if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Cancelled) beginSwipe(touch.position);
}

bool Gesture::isSwipingDown() {
    const Vec3 swipe = touchMovedPosition - touchStartPosition;
    const bool touched = currentFingerState == FINGER_STATE_MOVE || currentFingerState == FINGER_STATE_ENDED;
    return touched && swipe.y < 0 && glm::length(swipe) > 10;
}

}  // namespace tennis
