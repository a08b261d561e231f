/*
 * Predicts the ball's flight and plans launch velocities for both sides. A plan picks where the
 * ball crosses the net and how high, fits a parabola of height over depth through ball, crossing
 * and target, and reads the velocity back from the peak of that curve. Gravity follows the fly
 * pattern and the ball's mass in BallState, so both must be in place before planning. A zero
 * vector from the launch step is passed up unchanged as the sign that there is no plan.
 */
#include "match/physics/physics_calculate.h"

#include "match/flow/gesture.h"
#include "match/physics/ball_state.h"
#include "match/physics/ballistics.h"
#include "match/physics/tennis_state.h"
#include "match/players/ai_player_difficulty.h"
#include "match/players/side.h"

namespace tennis {
namespace {

using enum TennisFlyPattern;

bool isSliced() {
    return BallState::currentTennisFlyPattern == HIT_BACKSPIN;
}

Vec3 launchThrough(const Side& striker, Vec3 ball, Vec3 overNet, Vec3 target) {
    const auto [a, b, c] = PhysicsCalculate::CalculateParabolaEquation(ball, overNet, target);
    // A curve that does not open downwards cannot be flown. This also catches the all-zero result
    // for points that share a depth.
    if (a >= 0) return Vec3(0);
    const float apexHeight = (4 * a * c - b * b) / (4 * a);
    if (apexHeight < ball.y) return Vec3(0);

    const float gravity = PhysicsCalculate::gravityBeforeNet();
    // With a = -0.05, b = 0, c = 3 and the ball at z = -6, the ball is at 1.2 and the apex at 3.
    // Under a gravity of 10 the rise takes 0.6 s, so a striker facing +z launches at 10 m/s
    // forwards and 6 m/s up.
    const float riseTime = std::sqrt(2 * (apexHeight - ball.y) / gravity);
    Vec3 velocity{0};
    // The ball already sits at the apex, so it leaves level, and the drop to the net point sets
    // the time.
    if (riseTime == 0) {
        velocity.z = (overNet.z - ball.z) / std::sqrt(2 * std::abs(ball.y - overNet.y) / gravity);
    } else {
        const float forwards = striker.tuning.towardsNet;
        const float apexAhead = (-b / (2 * a) - ball.z) * forwards;
        velocity.z = forwards * std::abs(apexAhead) / riseTime;
        // An apex behind the ball means that it is already on the falling branch, so it is struck
        // downwards.
        velocity.y = apexAhead >= 0 ? gravity * riseTime : -gravity * riseTime;
    }
    velocity.x = (target.x - ball.x) / std::abs((ball.z - target.z) / velocity.z);
    // A level launch at exactly the height of the net point divides by zero above, and that ends
    // here as no plan.
    return isFinite(velocity) ? velocity : Vec3(0);
}

float heightAtNet(Vec3 position, Vec3 velocity) {
    const float time = std::abs(timeToCover(TennisSpace::kNetZ - position.z, velocity.z));
    return Arc{position.y, velocity.y, PhysicsCalculate::gravityBeforeNet()}.after(time).height;
}

// Falls from 1 at no distance to 0 at 3.5 m, stays 0 up to 4.5 m, then sinks to -1 at 9.5 m. For
// example, 1.75 m gives 0.5 and 7 m gives -0.5.
float timingRatio(float metresToGo) {
    if (metresToGo < 0) return 1;
    if (metresToGo < 3.5f) return 1 - metresToGo / 3.5f;
    if (metresToGo < 4.5f) return 0;
    return std::max((4.5f - metresToGo) / 5, -1.f);
}

}  // namespace

// An upward force lightens the ball: 0.1 N on 0.05 kg takes 2 m/s² off. The ball body must exist
// by now.
float PhysicsCalculate::gravityWithBackspin() {
    return g - BallState::backspinAddforce.y / BallState::staticBallBody->mass;
}

float PhysicsCalculate::gravityBeforeNet() {
    return isSliced() ? gravityWithBackspin() : g;
}

float PhysicsCalculate::gravityAfterNet() {
    if (BallState::currentTennisFlyPattern != HIT_TOPSPIN) return gravityBeforeNet();
    return g - BallState::topspinAddforce.y / BallState::staticBallBody->mass;
}

// Uses the gravity beyond the net for the whole way, so for topspin it holds only once the ball
// has reached the net.
Vec3 PhysicsCalculate::PredictTennisLandPosition(Vec3 tennisPosition, Vec3 tennisSpeedVector) {
    const float time = Arc{tennisPosition.y, tennisSpeedVector.y, gravityAfterNet()}.timeToLand();
    return onGround(tennisPosition + tennisSpeedVector * time);
}

Vec3 PhysicsCalculate::GetThePositionWithTimeAndVelocity(Vec3 speed, Vec3 currentPosition, float time) {
    return currentPosition + speed * time + Vec3(0, gravityAcceleration * time * time / 2, 0);
}

Vec3 PhysicsCalculate::GetTennisAndGroundBounceVelocity(Vec3 tennisVelocity) {
    // The two bounce values are averaged: with 1 and 0, a ball falling at 8 m/s leaves at 4.
    return {tennisVelocity.x, -tennisVelocity.y * (tennisMaterialBounce + groundMaterialBounce) / 2, tennisVelocity.z};
}

// At 90 degrees, plane 1 turns +y into -z, plane 2 turns +x into -z and plane 3 turns +x into -y.
// Other plane numbers give zero.
Vec3 PhysicsCalculate::turnVector3WithTheAngle(Vec3 vec, float angle, int whichPlane) {
    const float c = cosDegrees(angle);
    const float s = sinDegrees(angle);
    switch (whichPlane) {
        case 1: return {vec.x, vec.y * c + vec.z * s, vec.z * c - vec.y * s};
        case 2: return {vec.x * c + vec.z * s, vec.y, vec.z * c - vec.x * s};
        case 3: return {vec.x * c + vec.y * s, vec.y * c - vec.x * s, vec.z};
        default: return Vec3(0);
    }
}

PhysicsCalculate::ParabolaEquationPara PhysicsCalculate::CalculateParabolaEquation(Vec3 point1, Vec3 point2,
                                                                                   Vec3 point3) {
    // Cramer's rule. Its terms nearly cancel, so they are summed in double precision.
    const glm::dvec3 z{point1.z, point2.z, point3.z};
    const glm::dvec3 y{point1.y, point2.y, point3.y};
    const glm::dvec3 ones{1};
    const double determinant = (z[0] - z[1]) * (z[0] - z[2]) * (z[1] - z[2]);
    if (determinant == 0) return {};
    const auto solve = [determinant](glm::dvec3 first, glm::dvec3 second, glm::dvec3 third) {
        return static_cast<float>(glm::dot(first, glm::cross(second, third)) / determinant);
    };
    return {solve(y, z, ones), solve(z * z, y, ones), solve(z * z, z, y)};
}

float PhysicsCalculate::netCrossingX(Vec3 tennisPosition, Vec3 landPosition) {
    // Over so short a depth the track runs almost sideways, and extending it to the net could put
    // x far off.
    if (std::abs(landPosition.z - tennisPosition.z) < 0.1f) return landPosition.x;
    return trackAt(tennisPosition, landPosition - tennisPosition, TennisSpace::kNetZ).x;
}

float PhysicsCalculate::GetPassNetLowestHigh(float pass_net_x_position, TennisFlyPattern currentHitMethod) {
    const TennisSpace::bestHitHigh& clearance = TennisSpace::bestHitTimePassNetHigh;
    const float base = currentHitMethod == HIT_TOPSPIN    ? clearance.topspinHigh
                       : currentHitMethod == HIT_BACKSPIN ? clearance.backspinHigh
                                                          : clearance.zhengpaiHigh;
    // The net rises towards its posts: halfway out adds half of the height difference, and beyond
    // the post the share stays at 1.
    const float towardsPost =
        std::abs(pass_net_x_position - TennisSpace::kCentreX) / TennisSpace::lengthBetweenHighAndLow;
    return base + std::min(towardsPost, 1.f) * (TennisSpace::netHighest - TennisSpace::netHighLowest);
}

Vec3 PhysicsCalculate::GetPlayerVelocityPassNetPositionAndReachDestination(Vec3 point1, Vec3 point2, Vec3 point3) {
    return launchThrough(playerSide, point1, point2, point3);
}

Vec3 PhysicsCalculate::GetAIPlayerVelocityPassNetPositionAndReachDestination(Vec3 point1, Vec3 point2, Vec3 point3) {
    return launchThrough(opponentSide, point1, point2, point3);
}

Vec3 PhysicsCalculate::UseBestHitTimeToDecidePassNetHigh(float bestHitTime, Vec3 tennisPosition, Vec3 landPosition,
                                                         Vec3 tennisVelocity) {
    const float x = netCrossingX(tennisPosition, landPosition);
    const float natural = heightAtNet(tennisPosition, tennisVelocity);
    float clearance = GetPassNetLowestHigh(x, BallState::currentTennisFlyPattern);
    // Except on a volley, the ball is not asked to cross higher than the racket alone would send
    // it.
    if (playerSide.hitMethod != HitMethod::VOLLEY) clearance = std::min(clearance, natural);

    const float lowest = isSliced() ? clearance + 0.1f : clearance;
    const float highest = isSliced() ? clearance + 0.2f : natural;
    const bool perfect = std::abs(bestHitTime) <= bestHitTimeSeperate;
    // A perfect hit stays near the lowest crossing: between 1 and 2 m, a timing of 0.05 gives 1.05
    // m. Otherwise playerAddForce decides, and 0.3 gives 1.7 m.
    const float sloppiness = perfect ? bestHitTime : 1 - std::abs(AIPlayerDifficulty::playerAddForce);
    const Vec3 overNet{x, lowest + std::abs((highest - lowest) * sloppiness), TennisSpace::kNetZ};
    return GetPlayerVelocityPassNetPositionAndReachDestination(tennisPosition, overNet, landPosition);
}

Vec3 PhysicsCalculate::AIplayerDecideThePastNetHigh(Vec3 tennisPosition, Vec3 landPosition, Vec3 tennisVelocity) {
    const float x = netCrossingX(tennisPosition, landPosition);
    const float natural = heightAtNet(tennisPosition, tennisVelocity);
    float clearance = GetPassNetLowestHigh(x, BallState::currentTennisFlyPattern);
    if (!isSliced() && opponentSide.hitMethod != HitMethod::VOLLEY) clearance = std::min(clearance, natural);

    const bool returnsServe = TennisState::isOrJustWas(TennisState::TENNIS_STATE_PLAYER_HAS_SERVE);
    const int drawn = AIPlayerDifficulty::GetAIplayerPassNetHighDifficulity() + (returnsServe ? 1 : -1);
    // The stage stops at 9, so at most nine tenths of the way from the clearance to the natural
    // height is used.
    const int stage = isSliced() ? 9 : std::clamp(drawn, 0, 9);
    const float height = clearance + std::abs((natural - clearance) * static_cast<float>(stage) / 10);
    // A crossing more than 0.1 below the natural height gives no plan. With clearance 1 and
    // natural height 1.2, stage 6 gives 1.12 and passes; with natural height 2 it gives 1.6 and
    // fails.
    if (height < natural - 0.1f) return Vec3(0);
    return GetAIPlayerVelocityPassNetPositionAndReachDestination(tennisPosition, {x, height, TennisSpace::kNetZ},
                                                                 landPosition);
}

void PhysicsCalculate::SetPlayerBestHitTimeRadio() {
    // Without a ball body the depth counts as 0.
    const float ballZ = BallState::staticBallBody ? BallState::staticBallBody->position().z : 0;
    Gesture::bestHitTime = timingRatio(playerSide.run.destination.z + 0.3f - ballZ);
}

}  // namespace tennis
