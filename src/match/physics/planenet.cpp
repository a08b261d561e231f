/*
 * Handles a ball that touches the net. Whichever way it flies, sounds play, the receiver halts and
 * the spin is dropped. A ball meant for this receiver then has its rise capped, and either a new
 * run is planned after a delay or, if it has stalled, it is pushed back towards the striker.
 */
#include "match/physics/planenet.h"

#include <algorithm>

#include "engine/base/log.h"
#include "match/flow/game_control.h"
#include "match/flow/game_logic.h"
#include "match/physics/tennis_hit_force.h"
#include "match/players/clip_control.h"
#include "match/players/mover.h"
#include "ui_toolkit/audio_controller.h"

namespace tennis {
namespace {

// All in m/s.
constexpr float kLargestRise = 4;
constexpr float kStalled = 0.1f;
constexpr float kPushBack = 5;

}  // namespace

void NetFace::onContact(const Contact&) {
    AudioController::playIfPresent(AudioName::TennisCrapNet);
    AudioController::playIfPresent(AudioName::Surprise);
    ClipControl::stopAllOf(receiver_);
    Mover::stop(receiver_);
    // Flight predictions read this pattern, so it is cleared before the new run is planned.
    BallState::currentTennisFlyPattern = TennisFlyPattern::HIT_ZHENGPAI;
    if (GameControl::tennisRunningToPlayer != receiver_.isPlayer()) return;

    Vec3& velocity = GameControl::Tennis->velocity;
    velocity.y = std::min(velocity.y, kLargestRise);
    const float towardsStriker = receiver_.tuning.towardsNet;
    // The receiver's net direction points at the striker, so the minus sign makes an incoming ball
    // positive on both halves.
    if (-velocity.z * towardsStriker >= kStalled) {
        receiver_.canHit = false;
        // The ball flies on after the point is over, but nobody runs for it then.
        if (!GameControl::gameOver) startRoutine(RunToTheBestPlace(GameLogic::hitTennisActiveTime));
    } else if (std::abs(velocity.z) <= kStalled && std::abs(velocity.y) <= kStalled) {
        velocity = {0, 0, kPushBack * towardsStriker};
    }
}

Routine NetFace::RunToTheBestPlace(float time) {
    co_await GameSeconds{time};
    // Read after the wait, so the plan starts from the flight as the net left it.
    const RigidBody& ball = *GameControl::Tennis;
    const Vec3 hitPoint = TennisHitForce::planReturn(receiver_, ball.velocity, ball.position());
    Mover::runToHit(receiver_, receiver_.position(), hitPoint, ball.velocity);
}

void Planenet1::onContact(const Contact& contact) {
    logInfo("{:*>63}", "");
    logInfo("{:*^63}", "onContact");
    NetFace::onContact(contact);
}

}  // namespace tennis
