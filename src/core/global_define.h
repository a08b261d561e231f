#pragma once

#include "engine/base/math.h"

namespace tennis {

class Camera;

// The screen against the design size, and the counts that the whole game agrees on.
class GlobalDefine {
public:
    enum class screenArea { largeThan800, equal800, smallThan800 };

    static constexpr float STANDARD_SCREEN_WIDETH = 800;
    static constexpr float STANDARD_SCREEN_HEIGHT = 480;
    static constexpr float DEAULT_SCREEN_DPI = 235.3703f;

    static constexpr int AI_NUMBER = 32;  // characters of each sex
    static constexpr int MAN_LIMB = 11;   // dress slots
    static constexpr int GIRL_LIMB = 7;
    static constexpr int RACKET_NUMBER = 7;  // store items
    static constexpr int CAP_NUMBER = 7;
    static constexpr int SCARF_NUMBER = 7;
    static constexpr int MAN_CLOTHES_NUMBER = 6;
    static constexpr int GIRL_CLOTHES_NUMBER = 5;
    static constexpr int worldTourNumber = 14;
    static constexpr int NOT = -1;

    static inline float timeScaleSpeed = 1.2f;  // the time scale of a match
    static inline screenArea currentScreenArea = screenArea::equal800;
    static inline Vec2 screenScale{0};
    static inline float screenScaleX = 0;
    static inline float screenScaleY = 0;
    static inline bool initPara = false;

    static void Init();  // measures the screen once
    static float GetDPI();
    // From pixels, and z metres in front of the camera, into the world.
    static Vec3 SetWorldToScreenPoint(const Camera& camera, float x, float y, float z);

    // From design units into pixels.
    static Rect scaledToScreen(const Rect& design);
};

}  // namespace tennis
