#pragma once

#include <utility>

#include "engine/physics/rigid_body.h"
#include "match/physics/stroke_kinds.h"

namespace tennis {

// What everyone may know about the flying ball. TennisScript is the component that goes with it.
struct BallState {
    // Newtons. The planners fold the same forces into their gravity.
    static constexpr Vec3 topspinAddforce{0, -6, 0};
    static constexpr Vec3 backspinAddforce{0, 1, 0};

    static inline Handle<RigidBody> staticBallBody;
    static inline TennisFlyPattern lastTennisFlyPattern = TennisFlyPattern::HIT_NULL;
    static inline TennisFlyPattern currentTennisFlyPattern = TennisFlyPattern::HIT_NULL;
    static inline float currentTennisSpeed = 0;  // km/h off the last stroke

    static void SetCurrentHitMethod(TennisFlyPattern currentMethod) {
        lastTennisFlyPattern = std::exchange(currentTennisFlyPattern, currentMethod);
    }
};

}  // namespace tennis
