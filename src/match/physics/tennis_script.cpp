/*
 * Drives the one shared ball body: static calls place, launch or hide it, and the per-frame and
 * per-step callbacks correct its position and add spin. onStart looks up the body and the trail,
 * and it has to run before release, putAway or SetTennisBounce, which use the body unchecked. The
 * current fly pattern, set elsewhere, decides which spin force each physics step applies.
 */
#include "match/physics/tennis_script.h"

#include "engine/render/renderers.h"
#include "match/flow/game_control.h"
#include "match/physics/ballistics.h"

namespace tennis {
namespace {

constexpr float kFarFenceZ = -10.99632f;
constexpr float kNearFenceZ = 36.02718f;

// The direction flag picks the side that counts as crossed: with the net at z 13.78, a ball at z
// 15 has crossed when running to the player, but not when running to the opponent.
bool hasCrossedTheNet(float z) {
    return GameControl::tennisRunningToPlayer ? z > TennisSpace::kNetZ : z < TennisSpace::kNetZ;
}

}  // namespace

void TennisScript::SetTennisBounce(Vec3 startPosition, Vec3 addForce) {
    staticBallBody->setPosition(startPosition);
    // Old motion is cleared first, so the push acts on a ball at rest.
    staticBallBody->velocity = Vec3(0);
    staticBallBody->addForce(addForce);
}

void TennisScript::release(Vec3 position, Vec3 velocity) {
    staticBallBody->setPosition(position);
    staticBallBody->object().setActive(true);
    staticBallBody->useGravity = true;
    staticBallBody->velocity = velocity;
}

void TennisScript::putAway() {
    staticBallBody->object().setActive(false);
    staticBallBody->useGravity = false;
    staticBallBody->velocity = Vec3(0);
    setTrailEnabled(false);
}

void TennisScript::setTrailEnabled(bool enabled) {
    if (tr) tr->setEnabled(enabled);
}

void TennisScript::setTrailTime(float seconds) {
    if (tr) tr->time = seconds;
}

void TennisScript::onStart() {
    staticBallBody = object().require<RigidBody>();
    tr = object().require<TrailRenderer>();
    // Remembers the configured length before zeroing the live one, so the trail starts with no
    // length and trTime can restore it.
    trTime = std::exchange(tr->time, 0.f);
    SetCurrentHitMethod(TennisFlyPattern::HIT_NULL);  // the last match may have been left in mid-rally
}

void TennisScript::onUpdate() {
    if (!staticBallBody) return;
    // A copy taken before the lift below, so when both corrections apply the fence branch has the
    // last word on position.
    const Vec3 position = staticBallBody->position();
    if (position.y < 0) staticBallBody->setPosition({position.x, 0.2f, position.z});

    if (!GameControl::gameOver && (position.z < kFarFenceZ || position.z > kNearFenceZ)) {
        staticBallBody->velocity = Vec3(0);
        staticBallBody->setPosition(onGround(position));
    }
}

void TennisScript::onPhysicsStep() {
    if (!staticBallBody) return;
    // Backspin pushes for the whole flight, topspin not before the net is crossed.
    if (currentTennisFlyPattern == TennisFlyPattern::HIT_BACKSPIN) {
        staticBallBody->addForce(backspinAddforce);
    } else if (currentTennisFlyPattern == TennisFlyPattern::HIT_TOPSPIN &&
               hasCrossedTheNet(staticBallBody->position().z)) {
        staticBallBody->addForce(topspinAddforce);
    }
}

}  // namespace tennis
