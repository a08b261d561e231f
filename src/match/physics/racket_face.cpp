/*
 * Turns a face angle into a normal, and uses it to find the rebound force, the swing's share of
 * force and the swing speed that reaches a target. A rebound force is a change of momentum divided
 * by ball.time, so that time must be set to something other than its default of zero.
 */
#include "match/physics/racket_face.h"

#include "match/physics/ballistics.h"
#include "match/physics/physics_calculate.h"
#include "match/physics/shot_aiming.h"

namespace tennis {
namespace {

bool isShare(float ratio) {
    return ratio >= 0 && ratio <= 1;
}

}  // namespace

RacketFace::RacketFace(Contestant striker, float angle)
    : normal_(
          PhysicsCalculate::turnVector3WithTheAngle({0, 1, 0}, striker == Contestant::PLAYER ? angle : 360 - angle, 1)),
      remainRadio_(striker == Contestant::PLAYER ? 0.3f : 0.25f) {}

Vec3 RacketFace::mirroredRebound(const Impact& ball, float remainRadio) const {
    if (!isShare(remainRadio)) return Vec3(0);
    // With a share of 0.3, a sideways speed of 2 m/s changes by -2.6 and ends at -0.6.
    return straightRebound(ball, remainRadio) * Vec3(1 + remainRadio, 1, 1);
}

Vec3 RacketFace::straightRebound(const Impact& ball, float remainRadio) const {
    if (!isShare(remainRadio)) return Vec3(0);
    const Vec3 rebound = glm::reflect(Vec3(0, ball.velocity.y, ball.velocity.z), normal_) * remainRadio;
    return (rebound - ball.velocity) * ball.mass / ball.time;
}

Vec3 RacketFace::supportForce(Vec3 hitForce, float remainRadio) const {
    if (!isShare(remainRadio)) return Vec3(0);
    const Vec3 force = hitForce * remainRadio;
    const float offNormal = ShotAiming::GetTheAngleWithVector2Negative({force.z, force.y}, {normal_.z, normal_.y});
    if (std::abs(offNormal) >= 90) return Vec3(0);
    return Vec3(force.x, 0, 0) + normal_ * (glm::length(force) * cosDegrees(offNormal));
}

Vec3 RacketFace::velocityToReach(Vec3 target, const Impact& ball, float gravity, float racketMass) const {
    const Vec3 rebound = ball.velocity + strokeRebound(ball) * ball.time / ball.mass;
    const Vec3 way = target - ball.position;

    // The push changes the rise and the forward speed in the ratio of the normal, which leaves a quadratic in the time
    // of flight.
    const float slope = normal_.y / normal_.z;
    const float linear = rebound.z * slope - rebound.y;
    const float constant = -way.z * slope - ball.position.y;
    // The flight ends at height 0, whatever target.y is. With an upright face, a rebound without
    // rise, a ball 1 m up and a gravity of 10, this is sqrt(20) / 10, about 0.45 s, the plain time
    // to fall. The absolute value keeps the root real.
    const float flightTime = (std::sqrt(std::abs(linear * linear - 2 * gravity * constant)) - linear) / gravity;

    const float push = std::abs((way.z / flightTime - rebound.z) * ball.mass / normal_.z);
    const Vec3 velocity = Vec3(way.x / flightTime, 0, 0) + normal_ * (push / racketMass);
    // A zero normal_.z or flight time makes the sums above divide by zero, and the swing is then
    // dropped.
    return isFinite(velocity) ? velocity : Vec3(0);
}

}  // namespace tennis
