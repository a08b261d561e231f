#pragma once

#include "engine/base/math.h"
#include "match/physics/stroke_kinds.h"

namespace tennis {

// The angle of the racket's face for each kind of stroke, in degrees. 90 is upright and less is more open, which
// sends the ball higher and slower. An angle of 0 means that the ball cannot be hit.
class RacketAngles {
public:
    static constexpr float serveBestAngle = 98;  // a flat serve struck at the very top of the toss

    // A target at the origin counts as none.
    static float TopspinSetAngle(Vec3 tennisPosition, Vec3 landPosition);
    static float BackspinSetAngle(Vec3 tennisPosition, Vec3 landPosition);
    static float VolleySetAngle(Vec3 tennisPosition, Vec3 landPosition);
    static float ZhengPaiSetAngle(Vec3 tennisPosition, Vec3 landPosition, Vec3 playerPosition, Vec3 fingerDirection,
                                  bool isPlayer);
    static float BlockSetAngle(Vec3 tennisPosition);
    static float HighPressureSetRacketAgle(Vec3 tennisPosition, Vec3 playerPosition, TennisFlyPattern hitMethod);

    // These also rate the serve's timing, in Gesture::bestHitTime.
    static float ServeZhengpaiSetAngle(Vec3 tennisPosition, Vec3 tennisVelocity);
    static float ServeBackspinSetAngle(Vec3 tennisPosition, Vec3 tennisVelocity);
};

}  // namespace tennis
