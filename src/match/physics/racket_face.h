#pragma once

#include "engine/base/math.h"
#include "match/physics/stroke_kinds.h"

namespace tennis {

// The ball as the racket finds it.
struct Impact {
    Vec3 position;
    Vec3 velocity;
    float mass = 1;
    float time = 0;  // seconds that the contact lasts
};

// A racket's face, which looks across the net and meets the ball for one physics step. The ball rebounds off it with a
// share of its speed, and the swing adds a push along its normal. A share outside 0 to 1 gives no force at all.
class RacketFace {
public:
    RacketFace(Contestant striker, float angle);

    // Forces of the rebound. The first sends the ball's sideways motion back; the second, which strokes use, stops it.
    Vec3 mirroredRebound(const Impact& ball, float remainRadio) const;
    Vec3 straightRebound(const Impact& ball, float remainRadio) const;
    Vec3 strokeRebound(const Impact& ball) const { return straightRebound(ball, remainRadio_); }

    // The part of the swing's force that acts on the ball.
    Vec3 supportForce(Vec3 hitForce, float remainRadio) const;
    Vec3 torque(Vec3 force, float radius) const { return normal_ * glm::dot(force, normal_) * radius; }

    // The swing that, on top of the stroke's rebound, lands the ball on the target.
    Vec3 velocityToReach(Vec3 target, const Impact& ball, float gravity, float racketMass) const;

private:
    Vec3 normal_;
    float remainRadio_;
};

}  // namespace tennis
