#pragma once

#include "match/physics/racket_face.h"

namespace tennis {

class RigidBody;

// A stroke being worked out: the force that will act on the ball for one step, and the velocity that comes of it.
class Launch {
public:
    Launch(RigidBody& ball, float deltaTime);

    const Impact& impact() const { return impact_; }
    Vec3 velocity() const { return impact_.velocity + force_ * impact_.time / impact_.mass; }

    void addForce(Vec3 force) { force_ += force; }
    void addRebound(const RacketFace& face) { addForce(face.strokeRebound(impact_)); }
    void addSwing(const RacketFace& face, Vec3 racketVelocity);
    void follow(Vec3 plannedVelocity);  // unless the planner had no plan

    // Takes the edge off a stroke that is too fast or too steep, and still lands it on the target.
    void limit(Vec3 target, float largestZVelocity);

    // A force that is not finite leaves the ball untouched.
    void apply();

private:
    void setVelocity(Vec3 wanted) { force_ = (wanted - impact_.velocity) * impact_.mass / impact_.time; }

    RigidBody& ball_;
    Impact impact_;
    Vec3 force_{0};
};

inline constexpr float kRacketMass = 1;

}  // namespace tennis
