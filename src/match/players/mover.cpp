/*
 * Moves a character to the ball or back into position, times its swing, and carries it through
 * jumps. A plan is written into the side's Run by runToHit or runToRecover, and onUpdate then
 * advances it frame by frame according to run.state. On arrival a recovery simply ends, while a
 * run to the ball starts three routines side by side: getting ready, swinging, and permission to
 * hit. Planning functions are static and work on either side, but the stepping and the routines
 * belong to the component, so a plan needs a live Mover to take effect.
 */
#include "match/players/mover.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "match/flow/gesture.h"
#include "match/physics/ball_state.h"
#include "match/physics/ballistics.h"
#include "match/physics/physics_calculate.h"
#include "match/players/clip_control.h"
#include "match/players/clip_timing.h"
#include "match/players/run_planning.h"

namespace tennis {
namespace {

using enum MoveState;

// Duration of a plan whose target is already within reach. Being above zero, it lets such a plan
// end through the ordinary arrival in stepRun.
constexpr float kOnTheSpotSeconds = 0.06f;
// Runs planned to last this long or longer still move the character, but without a run clip.
constexpr float kLongestAnimatedRunSeconds = 8;

void playRunClip(Side& side, MoveState state) {
    switch (state) {
        case TOWARDS_RIGHT: return ClipControl::playOn(side, AnimationState::FROM_IDLE_TO_MOVE_RIGHT);
        case TOWARDS_LEFT: return ClipControl::playOn(side, AnimationState::FROM_IDLE_TO_MOVE_LEFT);
        case TOWARDS_BACKWARD: return ClipControl::playOn(side, AnimationState::FROM_IDLE_TO_RUN_BACK);
        default:
            const bool sprints = isSmash(side.hitMethod) && side.run.mode != RunMode::RESET;
            // Shared by both characters, so it is set right before playOn, which reads it when
            // showing the clip. It changes the pace of the clip, not the speed over the ground.
            ClipTiming::runspeed = sprints ? ClipTiming::runQuick : ClipTiming::runSlow;
            ClipControl::playOn(side, AnimationState::FROM_IDLE_TO_RUN);
    }
}

// Predicts from the ball's present velocity and position, so the answer is only as fresh as the
// call.
Vec3 ballPositionAfter(float seconds) {
    const RigidBody& ball = *BallState::staticBallBody;
    return PhysicsCalculate::GetThePositionWithTimeAndVelocity(ball.velocity, ball.position(), seconds);
}

void startJump(Side& side, Vec3 rise, float jumpTime, float loadTime) {
    // Avoids dividing by zero, and means no jump at all while the clip times still have their
    // initial 0.
    if (jumpTime <= 0 || loadTime <= 0) return;
    // Both phases cover the same distance in opposite directions. A rise of 0.6 with 0.3 seconds
    // up and 0.2 down gives 2 per second upwards and 3 downwards.
    side.jump = {
        .jumpVelocity = rise / jumpTime, .loadVelocity = -rise / loadTime, .jumpTime = jumpTime, .loadTime = loadTime};
    side.run.state = REACH_TENNIS;
}

// The hit clip has to start ReachHitTime before the ball arrives: with 0.9 seconds to go and a
// contact 0.3 into the clip, 0.6 remain. Zero or less means swing at once.
float timeUntilSwing(const Run& run) {
    return isStroke(run.mode) ? run.waitTimeConst - ClipTiming::timingOf(run.mode).ReachHitTime : 0;
}

}  // namespace

void Mover::onCreate() {
    side_.mover = this;
    side_.body = object();
    side_.hand = hand;
    // The hand needs a child named "Tennis", as its name is read on the next line.
    side_.handBall = hand->findChild("Tennis");
    logWarning(" find  objectTennis_{}  Name::{}", side_.isPlayer() ? "player" : "AI", side_.handBall->name);
    side_.handBall->setActive(false);
}

void Mover::runToHit(Side& side, Vec3 start, Vec3 hitPoint, Vec3 tennisVelocity) {
    const StrokeRun stroke = chooseStroke(side, start, hitPoint, tennisVelocity);
    side.run.TennisReachPosition = hitPoint;
    // Set before the run is planned, because playRunClip reads the mode to tell a sprint from a
    // recovery.
    side.run.mode = stroke.mode;
    setRunToDestination(side, start, stroke.standPoint);
}

void Mover::runToRecover(Side& side, Vec3 rivalHitPoint, Vec3 start) {
    const Recovery recovery = chooseRecovery(side, start, rivalHitPoint);
    side.standArea = recovery.area;
    // RESET is what makes stepRun stop on arrival instead of preparing a swing.
    side.run.mode = RunMode::RESET;
    setRunToDestination(side, start, recovery.destination);
}

void Mover::setRunToDestination(Side& side, Vec3 start, Vec3 destination) {
    // The origin is the planner's "nowhere". It lies behind the opponent's baseline, so only the player can tell.
    if (!isFinite(destination) || (side.isPlayer() && glm::length(destination) < 1)) return;
    const float closest = side.tuning.half.closetPosition;
    // A target too close to the net is moved back to the closest allowed z and keeps its x.
    if (side.behind(destination.z, closest) < 0) destination.z = closest;

    const Vec3 way = onGround(destination - start);
    const bool onTheSpot = glm::length(way) < side.tuning.arrivedWithin;
    // On the spot the velocity is zero, which is why the duration below is then a constant and not
    // a division. Otherwise 6 units at 4 per second take 1.5 seconds.
    const Gait gait = onTheSpot ? Gait{TOWARDS_FORWARD, Vec3(0)} : chooseGait(side, way);
    Run& run = side.run;
    run.destination = onGround(destination);
    run.realVelocity = gait.velocity;
    run.aroundAngle = gait.aroundAngle;
    run.runtime = 0;
    run.allRuntime = onTheSpot ? kOnTheSpotSeconds : glm::length(way) / glm::length(gait.velocity);
    run.savedState = gait.state;
    // BEFORE_MOVE lasts until the next onUpdate, which cancels the old routines and then takes up
    // savedState.
    run.state = onTheSpot ? gait.state : BEFORE_MOVE;

    // The order matters: stopping brings back the idle clip and faces the net, so the run clip has
    // to come after it and the turn into the running direction last.
    ClipControl::stopAllOf(side);
    if (!onTheSpot && run.allRuntime < kLongestAnimatedRunSeconds) playRunClip(side, gait.state);
    SetPlayerAroundAngle(side);
}

void Mover::setWaitTimeAndStart(Side& side) {
    side.run.waitTimeConst = timeUntilBallArrives(side);
}

void Mover::stop(Side& side) {
    // Clears the run apart from its mode. GAME_OVER then makes the next onUpdate cancel the
    // waiting routines, so no swing follows.
    side.run = {.mode = side.run.mode, .state = GAME_OVER};
    ClipControl::stopAllOf(side);
}

void Mover::jumpForServe(Side& side) {
    const Vec3 contact = ballPositionAfter(ClipTiming::jumpTime);
    if (contact.y <= TennisSpace::game_hit_fail_high.serveLowestHigh) return;
    // What is missing between the standing reach and the ball: a contact at height 2.9 with
    // kServeContactHeight at 2.5 leaves 0.4 to climb. The sideways offset is part of it too.
    const Vec3 rise = contact - onGround(side.position()) - Vec3(0, kServeContactHeight, 0);
    startJump(side, rise, ClipTiming::jumpTime, ClipTiming::loadTime);
}

void Mover::jumpForSmash(Side& side) {
    const TennisSpace::hitTennisHigh& heights = TennisSpace::game_hit_fail_high;
    const StrokeTiming timing = ClipTiming::timingOf(RunMode::HIGH_PRESSURE_HIGH);
    const Vec3 contact = ballPositionAfter(timing.ReachHitTime);
    // No jump if the ball is too high now, nor, on the next line, if it will be too low at the
    // contact.
    if (BallState::staticBallBody->position().y > heights.highPressurePassNetHigh + 0.2f) return;
    if (contact.y <= heights.highPressureLowest) return;
    const Vec3 rise = contact - (side.position() + side.tuning.situate.highPressureHigh);
    startJump(side, rise, timing.ReachHitTime, timing.AfterHitTime);
}

void Mover::faceNet(Side& side) {
    if (side.body) side.body->setEulerAngles({0, side.tuning.resetAngle, 0});
}

void Mover::SetPlayerAroundAngle(Side& side) {
    // The exchange uses the angle up. With a resetAngle of 180 and an aroundAngle of 30 the body
    // turns to 210, and a second call would turn it back to 180.
    side.body->setEulerAngles({0, side.tuning.resetAngle + std::exchange(side.run.aroundAngle, 0.f), 0});
}

void Mover::onUpdate() {
    Run& run = side_.run;
    switch (run.state) {
        case NOT_MOVE: break;
        case BEFORE_MOVE:
        case GAME_OVER:
            stopAllRoutines();  // those of the plan before
            run.state = run.state == BEFORE_MOVE ? run.savedState : NOT_MOVE;
            break;
        case REACH_TENNIS: stepJump(); break;
        default: stepRun();
    }
}

void Mover::stepRun() {
    Run& run = side_.run;
    run.runtime += clocks::gameDelta();
    object().setPosition(side_.position() + run.realVelocity * clocks::gameDelta());
    if (run.runtime < run.allRuntime) return;

    run.realVelocity = Vec3(0);
    run.runtime = run.allRuntime = 0;
    run.state = NOT_MOVE;
    ClipControl::stopAllOf(side_);
    faceNet(side_);
    if (run.mode == RunMode::RESET) return;

    // Has to precede the routines, two of which work out their waits from waitTimeConst.
    setWaitTimeAndStart(side_);
    startRoutine(PlayReadyToHitAnimation());
    startRoutine(PlayHitAnimation());
    startRoutine(allowHit(side_.actionTime));
}

void Mover::stepJump() {
    Jump& jump = side_.jump;
    jump.reachRunTime += clocks::gameDelta();
    if (jump.reachRunTime < jump.jumpTime + jump.loadTime) {
        const Vec3 velocity = jump.reachRunTime < jump.jumpTime ? jump.jumpVelocity : jump.loadVelocity;
        object().setPosition(side_.position() + velocity * clocks::gameDelta());
        return;
    }
    // Frame steps rarely add up exactly to the planned descent, so a body that sank below the
    // ground is put back on it.
    if (side_.position().y < 0) object().setPosition(onGround(side_.position()));
    ClipControl::playOn(side_, AnimationState::TO_IDLE);
    // Set before planning the recovery, which may return early without a destination; the jump
    // would otherwise stay the current state.
    side_.run.state = NOT_MOVE;
    runToRecover(side_, Vec3(0), side_.position());
    jump.reachRunTime = 0;
}

Routine Mover::PlayReadyToHitAnimation() {
    Run& run = side_.run;
    // Done before the timing is read, since a slice has a ready clip of its own. The opponent's
    // slice comes from strokeKind, the player's from a swipe.
    if (!side_.isPlayer() && side_.strokeKind == TennisFlyPattern::HIT_BACKSPIN) run.mode = slicedForm(run.mode);
    if (!isStroke(run.mode)) co_return;
    const float wait = run.waitTimeConst - ClipTiming::timingOf(run.mode).ToReadyTime;
    if (wait > 0) co_await GameSeconds{wait};
    sliceIfSwipedDown();
    ClipControl::playOn(side_, ClipControl::readyStateOf(run.mode));
}

// The wait is worked out a second time when it is nearly over, by when the ball has usually bounced.
Routine Mover::PlayHitAnimation() {
    const Run& run = side_.run;
    if (timeUntilSwing(run) > 0) co_await GameSeconds{timeUntilSwing(run)};
    // Checked again after each wait, so a late swipe still counts, and before the time is worked
    // out anew, because the mode decides which ReachHitTime applies.
    sliceIfSwipedDown();
    setWaitTimeAndStart(side_);
    if (timeUntilSwing(run) > 0) co_await GameSeconds{timeUntilSwing(run)};
    sliceIfSwipedDown();
    if (isStroke(run.mode)) ClipControl::playOn(side_, ClipControl::hitStateOf(run.mode));
}

Routine Mover::allowHit(float waittime) {
    // Volleys and smashes skip the wait and may hit at once.
    if (side_.hitMethod == HitMethod::AFTER_LAND || side_.hitMethod == HitMethod::BLOCK) co_await GameSeconds{waittime};
    side_.canHit = true;
}

void Mover::sliceIfSwipedDown() {
    if (side_.isPlayer() && Gesture::isSwipingDown()) side_.run.mode = slicedForm(side_.run.mode);
}

}  // namespace tennis
