/*
 * Plans a character's strokes, runs and recoveries from its Side and the shared ball and bounce
 * state, changing neither. chooseStroke gives a mode and a standing point, and chooseGait turns
 * the way to a point into a velocity and a body angle. chooseRecovery picks the waiting place
 * after a stroke. timeUntilBallArrives reads side.run.destination, so the destination must be set
 * before it is called.
 */
#include "match/players/run_planning.h"

#include "match/flow/game_rule.h"
#include "match/physics/ball_state.h"
#include "match/physics/bounce_state.h"
#include "match/physics/hit_points.h"
#include "match/physics/physics_calculate.h"
#include "match/physics/tennis_state.h"
#include "match/players/stroke_table.h"

namespace tennis {
namespace {

using enum MoveState;
using enum StandArea;
using Space = TennisSpace;

// A forward run ignores a sideways offset smaller than this.
constexpr float kStraightRunMaxWidth = 0.3f;  // metres

// Smashes have one form for both hands, and a method without a stroke gives RESET.
RunMode modeFor(HitMethod method, bool left) {
    switch (method) {
        case HitMethod::AFTER_LAND: return left ? RunMode::LEFT_HAND_AFTER_LAND : RunMode::RIGHT_HAND_AFTER_LAND;
        case HitMethod::BLOCK: return left ? RunMode::LEFT_HAND_BLOCK : RunMode::RIGHT_HAND_BLOCK;
        case HitMethod::VOLLEY: return left ? RunMode::LEFT_HAND_VOLLEY : RunMode::RIGHT_HAND_VOLLEY;
        case HitMethod::HIGH_PRESSURE_HIGH: return RunMode::HIGH_PRESSURE_HIGH;
        case HitMethod::HIGH_PRESSURE_LOW: return RunMode::HIGH_PRESSURE_LOW;
        default: return RunMode::RESET;
    }
}

// The hit method still names the last stroke during a recovery, so its bonuses are masked then. At
// the default 4.8 m/s a smash run makes 5.6 and a volley run 5.1.
float runSpeedFor(const Side& side) {
    const bool recovering = side.run.mode == RunMode::RESET;
    float speed = side.runSpeed;
    if (!recovering && isSmash(side.hitMethod)) speed += Side::highPressureAddspeed;
    if (!recovering && side.hitMethod == HitMethod::VOLLEY) speed += Side::velloyAddspeed;
    if ((recovering || side.hitMethod == HitMethod::BLOCK) &&
        side.standArea == CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND) {
        speed += side.tuning.runToNetAddspeed;
    }
    return speed;
}

// Dividing by depth makes the z speed exactly runBackSpeed, with x scaled to arrive together. For
// the player, a way of (0.2, 0, 2) at 4 m/s gives (0.4, 0, 4), which takes 0.5 s. At 0.1 m or less
// the division would blow up x, so the run goes straight back.
Gait backwards(const Side& side, Vec3 way) {
    const float depth = side.behind(way.z, 0);
    const Vec3 direction = depth > 0.1f ? way / depth : Vec3(0, 0, -side.tuning.towardsNet);
    return {TOWARDS_BACKWARD, direction * side.runBackSpeed};
}

// Needs a nonzero way.x, which chooseGait ensures. Short ways are side steps that keep facing the
// net; longer ones turn the body by 90 degrees.
Gait sideways(const Side& side, Vec3 way, bool left) {
    const Vec3 direction = way / std::abs(way.x);
    if (std::abs(way.x) <= Space::toRunNotMove) {
        return {left ? TOWARDS_LEFT : TOWARDS_RIGHT, direction * Side::runLeftOrRightSpeed};
    }
    return {TOWARDS_LETF_OR_RIGHT_OR_BACKWORD, direction * runSpeedFor(side), left ? -90.f : 90.f};
}

Gait diagonally(const Side& side, Vec3 way, bool left, bool forwards) {
    const MoveState state = forwards ? (left ? TOWARDS_LEFT_FORWARD : TOWARDS_RIGHT_FORWARD)
                                     : (left ? TOWARDS_LEFT_BACKWARD : TOWARDS_RIGHT_BACKWARD);
    // Zero faces the net and left is negative. For the player, (2, 0, -2) is forward left: -90 +
    // 45 = -45. Backward left, (2, 0, 2), gives -90 - 45 = -135.
    const float turn = (left ? -90 : 90) - glm::degrees(std::atan(way.z / way.x));
    return {state, glm::normalize(way) * runSpeedFor(side), turn};
}

// Near the middle a character stays put when it already covers the cross-court reply.
float recoveryX(float x, float rivalX) {
    const bool rivalOnRight = rivalX <= Space::kCentreX;
    // Too far out on either side, the character comes back in, to a place chosen by the rival's
    // side alone.
    if (x < Space::rightFirstPosition || x > Space::leftFirstPosition) {
        return rivalOnRight ? Space::leftRunToPosition : Space::rightRunToPosition;
    }
    if (x > Space::kCentreX) return rivalOnRight ? x : Space::rightRunToPosition;
    // The strict comparison matters: with the rival exactly on the centre line, a character in the
    // middle zone stays put on either side of it.
    return rivalX < Space::kCentreX ? Space::leftRunToPosition : x;
}

// At the net a character covers the line instead.
Vec3 netPosition(const Side& side, float rivalX) {
    const Vec3 position = side.tuning.half.closeNetPosition;
    const bool mirrored = (rivalX <= Space::kCentreX) == side.isPlayer();
    // Mirroring reflects x about the centre line: with the centre at 5, 6 becomes 4. The player
    // mirrors when the rival's x is at or below the centre, the opponent when it is above.
    return {mirrored ? 2 * Space::kCentreX - position.x : position.x, 0, position.z};
}

// Tests the lines from the back of the court towards the net. The first match wins, so the order
// must stay.
Recovery recoveryByDepth(const Side& side, Vec3 stay, float rivalX) {
    const HalfCourt& half = side.tuning.half;
    const auto isBehind = [&](float line) { return side.behind(stay.z, line) >= 0; };
    if (side.behind(stay.z, half.runToBottomZ) > 0) return {{stay.x, 0, half.bottomZ}, BOTTOM_USE_AFTER_LAND};
    if (isBehind(half.afterLandZ)) return {stay, BOTTOM_USE_AFTER_LAND};
    if (isBehind(half.afterLandOrVolleyZ1)) return {stay, CLOSE_BOTTOM_USE_AFTER_LAND_OR_VOLLEY};
    if (isBehind(half.afterLandOrVolleyZ2)) {
        if (side.followsStrokeToNet()) return {half.closeNetPosition, CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND};
        return {stay, FAR_FROM_BOTTOM_USE_VOLLEY_OR_AFTER_LAND};
    }
    if (isBehind(half.volleyZ)) return {netPosition(side, rivalX), CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND};
    // A character already nearer the net than closeNetPosition is not pulled back.
    return {isBehind(half.closeNetPosition.z) ? netPosition(side, rivalX) : stay, CLOSE_NET_USE_BLOCK};
}

bool hasJustServed(const Side& side) {
    return side.isPlayer() ? TennisState::currentState == TennisState::TENNIS_STATE_PLAYER_HAS_SERVE
                           : TennisState::isOrJustWas(TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE);
}

}  // namespace

StrokeRun chooseStroke(const Side& side, Vec3 start, Vec3 hitPoint, Vec3 tennisVelocity) {
    // The hand follows from where the character stands now, not from start.
    const bool left = side.leftOf(hitPoint.x, side.position().x) > 0;
    const RunMode mode = modeFor(side.hitMethod, left);
    if (!isStroke(mode)) return {mode, hitPoint};
    // An x offset of -0.8 puts the player at 5.8 for a ball met at 5.
    const Vec3 stand = onGround(hitPoint - side.tuning.situate.*strokeOf(mode).offset);
    if (side.hitMethod != HitMethod::AFTER_LAND) return {mode, stand};
    if (side.isPlayer() && GameRule::isTraining() && BounceState::tranningNum > 0) return {slicedForm(mode), stand};

    const float ballTime = std::abs(timeToCover(BallState::staticBallBody->position().z - stand.z, tennisVelocity.z));
    const float spareTime = ballTime - glm::distance(start, stand) / side.runSpeed;
    // With the ball 1.5 s away and 4.8 m to run at 4.8 m/s, 0.5 s is spare and both hands are
    // used. With 0.3 s spare it stays one hand.
    if (spareTime <= (left ? Side::useDoubleLeftHandsTime : Side::useDoubleRightHandsTime)) return {mode, stand};
    return {left ? RunMode::DOUBLE_LEFT_HAND_AFTER_LAND : RunMode::DOUBLE_RIGHT_HAND_AFTER_LAND, stand};
}

RunMode slicedForm(RunMode mode) {
    switch (mode) {
        case RunMode::RIGHT_HAND_BLOCK:
        case RunMode::RIGHT_HAND_AFTER_LAND:
        case RunMode::DOUBLE_RIGHT_HAND_AFTER_LAND: return RunMode::RIGHT_HAND_BACKSPIN;
        case RunMode::LEFT_HAND_BLOCK:
        case RunMode::LEFT_HAND_AFTER_LAND:
        case RunMode::DOUBLE_LEFT_HAND_AFTER_LAND: return RunMode::LEFT_HAND_BACKSPIN;
        default: return mode;
    }
}

// The narrow case comes first so that the later ones can divide by way.x. A zero way still gets a
// backward velocity, so arrival has to be checked elsewhere.
Gait chooseGait(const Side& side, Vec3 way) {
    const float depth = side.behind(way.z, 0);
    if (std::abs(way.x) < kStraightRunMaxWidth) {
        if (depth >= 0) return backwards(side, way);
        return {TOWARDS_FORWARD, {0, 0, side.tuning.towardsNet * runSpeedFor(side)}};
    }
    // Mostly backward ways are run facing the net: 0.5 m across and 1.2 m back qualifies, since
    // 1.2 > 1. Forward ways have negative depth and never match.
    if (depth > 2 * std::abs(way.x)) return backwards(side, way);
    const bool left = side.leftOf(way.x, 0) > 0;
    if (std::abs(depth) < side.tuning.sideRunMaxDepth) return sideways(side, way, left);
    return diagonally(side, way, left, depth < 0);
}

Recovery chooseRecovery(const Side& side, Vec3 from, Vec3 rivalHitPoint) {
    Recovery recovery = recoveryByDepth(side, {recoveryX(from.x, rivalHitPoint.x), 0, from.z}, rivalHitPoint.x);
    // After a serve this overrides any x chosen above, even a net position.
    if (hasJustServed(side)) recovery.destination.x = Space::kCentreX;
    recovery.destination.y = from.y;
    return recovery;
}

float timeUntilBallArrives(const Side& side) {
    const Vec3 ball = BallState::staticBallBody->position();
    const Vec3 velocity = BallState::staticBallBody->velocity;
    const float goal = side.run.destination.z;
    // These strokes meet the ball before it bounces, so its z speed is taken as constant.
    if (side.hitMethod != HitMethod::AFTER_LAND) return std::abs(timeToCover(goal - ball.z, velocity.z));

    const float braked = velocity.z * (1 - BounceState::braking.of(BallState::currentTennisFlyPattern).alongZ);
    if (side.ballHasBounced) {
        // The bounce may be flagged while the ball still has its collision velocity. Braking is
        // applied here only in that case, or it would count twice.
        const bool notYetBraked = std::abs(velocity.z - BounceState::collisionTennisVelocity.z) < 0.01f;
        return timeToCover(goal - ball.z, notYetBraked ? braked : velocity.z);
    }
    // A ball not yet past the net needs the full landing prediction; beyond it, the remaining arc
    // under the after-net gravity is enough.
    const float toLand = side.behind(ball.z, Space::kNetZ) <= 0
                             ? timeToCover(predictLanding(ball, velocity).position.z - ball.z, velocity.z)
                             : Arc{ball.y, velocity.y, PhysicsCalculate::gravityAfterNet()}.timeToLand();
    // From z 10 at 20 m/s with 0.5 s to land, the ball bounces at 20. Braked to 14 m/s, it reaches
    // a goal at 27 after another 0.5 s, so 1 s in all.
    return toLand + timeToCover(goal - (ball.z + velocity.z * toLand), braked);
}

}  // namespace tennis
