#pragma once

#include "engine/base/math.h"

namespace tennis {

struct fingerPara {
    Vec3 direction{0};       // pixels, with y folded upwards
    float actualLength = 0;  // inches
    float touchTime = 0;     // seconds
    bool fingerTouchUp = false;
    float speed = 0;  // inches per second

    void SetFingerPara(Vec3 fingerStart, Vec3 fingerEnd, float fingerTouchTime);
};

// What the player's finger has done. GameLogic records it, and the strokes are shaped by it.
struct Gesture {
    using fingerPara = tennis::fingerPara;
    enum class fingerState { FINGER_STATE_NULL, FINGER_STATE_START, FINGER_STATE_MOVE, FINGER_STATE_ENDED };
    using enum fingerState;

    static inline bool inputEnable = false;
    static inline fingerState currentFingerState = FINGER_STATE_NULL;
    static inline Vec3 touchStartPosition{0};  // pixels
    static inline Vec3 touchMovedPosition{0};
    static inline float fingerTouchTime = 0;  // seconds spent moving
    // Raised by input, and cleared by whoever acts on them.
    static inline bool touchBegin = false;
    static inline bool touchEnd = false;

    static inline fingerPara finger_para;  // the swipe of the stroke being played
    static inline float bestHitTime = 0;   // -1 is early, 0 perfect and 1 late

    static void beginSwipe(Vec2 position);
    static void restartSwipe();
    static void measureSwipe() { finger_para.SetFingerPara(touchStartPosition, touchMovedPosition, fingerTouchTime); }
    static bool isSwipingDown();
};

}  // namespace tennis
