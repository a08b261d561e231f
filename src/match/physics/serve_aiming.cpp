/*
 * Aims the serves of both sides. For the player, the direction of the swipe picks the spot across
 * the box and its length moves that spot nearer or further, while serveTarget overrides the
 * destination in training and after a mishit. For the opponent, the kind of serve fixes the
 * vertical speed, which gives the time in the air, then the horizontal speed and the force. A
 * serve flies towards smaller z.
 */
#include "match/flow/game_rule.h"
#include "match/flow/gesture.h"
#include "match/physics/ball_state.h"
#include "match/physics/ballistics.h"
#include "match/physics/physics_calculate.h"
#include "match/physics/shot_aiming.h"
#include "match/players/ai_player_difficulty.h"

namespace tennis {
namespace {

using enum TennisFlyPattern;
using Space = TennisSpace;

// A swipe within the limits sweeps the service box; beyond them the serve goes wide.
float serveX(float angle, float leftLimit, float rightLimit, float plainX) {
    const float inset = BallState::currentTennisFlyPattern == HIT_SERVE_BACKSPIN ? 0.3f : 0.5f;
    const float across = (angle - leftLimit) / (rightLimit - leftLimit);
    // With a left limit of -30, a swipe at -60 is halfway to -90 and lands 0.4 m wide. A limit of
    // -90 would divide by zero.
    const float tooFarLeft = (leftLimit - angle) / (leftLimit + 90) * 0.8f;
    switch (GameRule::serve_place) {
        case GameRule::SERVE_PLACE_3_LEFT:
            if (angle < leftLimit) return Space::kCentreX + tooFarLeft;
            if (angle > rightLimit) return Space::rightSecondTop.x - (angle - rightLimit) / (80 - rightLimit);
            // At the right limit the target is still inset metres inside the sideline, 0.3 for a
            // slice and 0.5 otherwise. Just past the limit it starts from the line itself and
            // moves outwards.
            return glm::mix(Space::kCentreX, Space::rightSecondTop.x + inset, across);
        case GameRule::SERVE_PLACE_4_RIGHT:
            if (angle <= leftLimit) return Space::leftSecondTop.x + tooFarLeft;
            if (angle >= rightLimit) return Space::kCentreX - (angle - rightLimit) / (90 - rightLimit);
            return glm::mix(Space::leftSecondTop.x - inset, Space::kCentreX, across);
        default: return plainX;
    }
}

Vec3 carriedFurther(Vec3 target, Vec3 ball, float metres) {
    if (std::abs(ball.x - target.x) < 0.5f) return target - Vec3(0, 0, metres);
    // The target has a smaller z than the ball, so this sine and cosine point back at the ball,
    // and subtracting them moves the target away from it. For a target 3 m across and 4 m ahead,
    // one metre more adds 0.6 m across and 0.8 m ahead.
    const float angle = std::atan((target.x - ball.x) / (target.z - ball.z));
    return target - Vec3(std::sin(angle), 0, std::cos(angle)) * metres;
}

// The harder the opponent hits down on the ball, the faster it has to fly to reach the box.
float serveDownwardSpeed(TennisFlyPattern kind) {
    switch (kind) {
        case HIT_FAQIU1: return 1;
        case HIT_FAQIU2:
        case HIT_FAQIU3: return 3;
        case HIT_FAQIU4: return 4;
        default: return 0;
    }
}

}  // namespace

Vec3 PhysicsCalculate::PlayerGetServePosition(float leftMaxAngle, float rightMaxAngle, Vec3 fingerDirection,
                                              Vec3 tennisPosition, Vec3 destination) {
    if (std::abs(fingerDirection.x) > ShotAiming::kShortestSwipePixels) {
        const bool level = std::abs(fingerDirection.y) <= ShotAiming::kShortestSwipePixels;
        const float slant = level ? 90 : glm::degrees(std::atan(fingerDirection.x / fingerDirection.y));
        // The arctangent changes sign with y, so the sign is taken from x alone: a swipe of (50,
        // -50) gives -45 and becomes 45, the same as (50, 50).
        destination.x = serveX(std::copysign(slant, fingerDirection.x), leftMaxAngle, rightMaxAngle, destination.x);
    }
    const float inches = Gesture::finger_para.actualLength;
    switch (BallState::currentTennisFlyPattern) {
        case HIT_SERVE_ZHENGPAI:
            return ShotAiming::GetZHENGPAIserveLandPositinFromFingerDirection(destination, tennisPosition, inches);
        case HIT_SERVE_BACKSPIN:
            return ShotAiming::GetBackspinServeLandPositinFromFingerDirection(destination, tennisPosition, inches);
        default: return destination;
    }
}

Vec3 ShotAiming::serveTarget(Vec3 tennisPosition, Vec3 destination) {
    // Training ignores the swipe and the destination. The 0.4 m brings the point a little towards
    // the net.
    if (GameRule::isTraining()) return (Space::middleSecondTop + Space::leftSecondTop) / 2.f + Vec3(0, 0, 0.4f);
    const bool mishit =
        tennisPosition.y < lowestHitHifh && tennisPosition.y > Space::game_hit_fail_high.serveHitNetLowestHigh;
    if (mishit) destination.z = 12.49414f;  // barely beyond the net
    return destination;
}

Vec3 ShotAiming::GetZHENGPAIserveLandPositinFromFingerDirection(Vec3 destination, Vec3 tennisPosition,
                                                                float fingerTouchLength) {
    const float neutral = AIPlayerDifficulty::zhengPaiServeFingerLengthAdd + 1.2f;
    // If the difficulty adds nothing, a swipe of 1.8 against a neutral 1.2 carries the ball 0.6 m
    // further, and one of 0.6 drops it 0.6 m shorter.
    return carriedFurther(destination, tennisPosition, (fingerTouchLength - neutral) / neutral * 1.2f);
}

Vec3 ShotAiming::GetBackspinServeLandPositinFromFingerDirection(Vec3 destination, Vec3 tennisPosition,
                                                                float fingerTouchLength) {
    const float neutral = AIPlayerDifficulty::backspinServeFingerLengthAdd + 1.7f;
    return carriedFurther(destination, tennisPosition, (fingerTouchLength - neutral) / neutral);
}

Vec3 ShotAiming::getTheSpeed(Vec3 srcPosition, Vec3 desPosition, TennisFlyPattern speedDegree) {
    const float rise = AIPlayerDifficulty::serveSpeedAddForAI - serveDownwardSpeed(speedDegree);
    // This is the time to reach the ground, so destination.y plays no part. A lower rise shortens
    // it and so raises the horizontal speed.
    const float time = Arc{srcPosition.y, rise}.timeToLand();
    return {(desPosition.x - srcPosition.x) / time, rise, (desPosition.z - srcPosition.z) / time};
}

Vec3 ShotAiming::getForceToArriveDes(const RigidBody& ball, Vec3 destination, TennisFlyPattern speedDegree,
                                     float time) {
    const Vec3 change = getTheSpeed(ball.position(), destination, speedDegree) - ball.velocity;
    // Gravity pulls during the contact as well, so the ball's weight is added to keep the planned
    // vertical speed.
    return ball.mass * (change / time + Vec3(0, PhysicsCalculate::g, 0));
}

Vec3 ShotAiming::getForceFromVelocity(const RigidBody& body, float time) {
    // The force that brings a body from rest to this velocity in the given time, the reverse of
    // the sum in ReceiverPlanning::GetLandPositionOrLandVelocityWithForce.
    return body.mass * body.velocity / time;
}

}  // namespace tennis
