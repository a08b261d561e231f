/*
 * Works out a stroke as one force. Contributions are summed first; follow and limit then replace
 * the sum with the force that yields a wanted velocity after one step, and apply comes last.
 */
#include "match/flow/launch.h"

#include "match/physics/ballistics.h"
#include "match/physics/racket_model.h"

namespace tennis {
namespace {

constexpr float kLargestRise = 8;  // m/s

}  // namespace

Launch::Launch(RigidBody& ball, float deltaTime)
    : ball_(ball),
      impact_{.position = ball.position(), .velocity = ball.velocity, .mass = ball.mass, .time = deltaTime} {}

void Launch::addSwing(const RacketFace& face, Vec3 racketVelocity) {
    addForce(face.supportForce(RacketModel::GetForceByMassAndVelocity(racketVelocity, kRacketMass, impact_.time), 1));
}

void Launch::follow(Vec3 plannedVelocity) {
    if (glm::length(plannedVelocity) > 0.1f) setVelocity(plannedVelocity);
}

void Launch::limit(Vec3 target, float largestZVelocity) {
    const Vec3 way = target - impact_.position;
    // largestZVelocity carries the sign of the direction: -40 against -30 gives 1.33 and is
    // limited.
    if (velocity().z / largestZVelocity > 1) {
        const float time = std::abs(way.z / largestZVelocity);
        // The upward speed solves 0 = height + v * t - g * t * t / 2, so the ball comes down just
        // as it reaches the target.
        setVelocity({way.x / time, kGravity * time / 2 - impact_.position.y / time, largestZVelocity});
    } else if (velocity().y > kLargestRise) {
        const float time = Arc{impact_.position.y, kLargestRise}.timeToLand();
        setVelocity({way.x / time, kLargestRise, way.z / time});
    }
}

void Launch::apply() {
    if (!isFinite(force_)) force_ = Vec3(0);
    ball_.addForce(force_);
}

}  // namespace tennis
