/*
 * Turns an AnimationState into a clip on one character and runs the ball bouncing before a serve.
 * Callers come in through playOn, which finds the character's control and hands the state to play;
 * from there it goes to a movement clip, the serve or a stroke. Serve and smash swings also start
 * the matching jump in Mover. The bounce is a chain of timed routines that swaps the ball in the
 * hand for the free one and back, so it has to be stopped before another serve clip is shown.
 */
#include "match/players/clip_control.h"

#include <algorithm>
#include <array>

#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "match/flow/game_control.h"
#include "match/physics/tennis_script.h"
#include "match/players/clip_timing.h"
#include "match/players/mover.h"

namespace tennis {
namespace {

using enum AnimationState;

constexpr float kQuickFade = 0.1f;  // seconds
constexpr float kSlowFade = 0.2f;

// Ties a stroke's run mode to the two states that play it: getting ready, then the swing.
struct StrokeStates {
    RunMode mode;
    AnimationState ready;
    AnimationState hit;
};

// Row order must follow strokeIndex, because readyStateOf and hitStateOf index the table without
// looking at the mode in the row. playStroke goes the other way, from state to mode, so no state
// may appear in two rows.
constexpr std::array<StrokeStates, kStrokes.size()> kStrokeStates{{
    {RunMode::RIGHT_HAND_BLOCK, FROM_IDLE_TO_FOREHAND_HIGH_BLOCK_READY, FROM_IDLE_TO_FOREHAND_HIGH_BLOCK_HIT},
    {RunMode::LEFT_HAND_BLOCK, FROM_IDLE_TO_BACKHAND_HIGH_BLOCK_READY, FROM_IDLE_TO_BACKHAND_HIGH_BLOCK_HIT},
    {RunMode::HIGH_PRESSURE_HIGH, FROM_IDLE_TO_HIGH_PRESSURE_HIGH_READY, FROM_IDLE_TO_HIGH_PRESSURE_HIGH_HIT},
    {RunMode::HIGH_PRESSURE_LOW, FROM_IDLE_TO_HIGH_PRESSURE_LOW_READY, FROM_IDLE_TO_HIGH_PRESSURE_LOW_HIT},
    {RunMode::LEFT_HAND_AFTER_LAND, FROM_IDLE_TO_BACKHAND_LOW_AFTER_LAND_READY,
     FROM_IDLE_TO_BACKHAND_LOW_AFTER_LAND_HIT},
    {RunMode::RIGHT_HAND_AFTER_LAND, FROM_IDLE_TO_FOREHAND_LOW_AFTER_LAND_READY,
     FROM_IDLE_TO_FOREHAND_LOW_AFTER_LAND_HIT},
    {RunMode::DOUBLE_LEFT_HAND_AFTER_LAND, FROM_IDLE_TO_DOUBLE_BACKHAND_LOW_AFTER_LAND_READY,
     FROM_IDLE_TO_DOUBLE_BACKHAND_LOW_AFTER_LAND_HIT},
    {RunMode::DOUBLE_RIGHT_HAND_AFTER_LAND, FROM_IDLE_TO_DOUBLE_FOREHAND_LOW_AFTER_LAND_READY,
     FROM_IDLE_TO_DOUBLE_FOREHAND_LOW_AFTER_LAND_HIT},
    {RunMode::LEFT_HAND_VOLLEY, FROM_IDLE_TO_LEFT_HAND_VOLLEY_READY, FROM_IDLE_TO_LEFT_HAND_VOLLEY_HIT},
    {RunMode::RIGHT_HAND_VOLLEY, FROM_IDLE_TO_RIGHT_HAND_VOLLEY_READY, FROM_IDLE_TO_RIGHT_HAND_VOLLEY_HIT},
    {RunMode::LEFT_HAND_BACKSPIN, FROM_IDLE_TO_LEFT_BACKSPIN_READY, FROM_IDLE_TO_LEFT_BACKSPIN_HIT},
    {RunMode::RIGHT_HAND_BACKSPIN, FROM_IDLE_TO_RIGHT_BACKSPIN_READY, FROM_IDLE_TO_RIGHT_BACKSPIN_HIT},
}};

float strokeFade(const Side& side, RunMode mode, AnimationState state) {
    switch (mode) {
        case RunMode::LEFT_HAND_VOLLEY:
        case RunMode::RIGHT_HAND_VOLLEY: return side.isPlayer() ? kSlowFade : kQuickFade;
        case RunMode::LEFT_HAND_BACKSPIN:
        case RunMode::RIGHT_HAND_BACKSPIN: return state == FROM_IDLE_TO_LEFT_BACKSPIN_READY ? kQuickFade : kSlowFade;
        default: return kQuickFade;
    }
}

// Leaves clipControl null when no object carries the tag, in which case the next playOn searches
// again.
void findControl(Side& side) {
    const Object* character = findObjectWithTag(side.isPlayer() ? "Player" : "AIPlayer");
    side.clipControl = character ? character->get<ClipControl>() : nullptr;
    if (side.clipControl)
        logWarning(" find  {}  Name::{}", side.isPlayer() ? "playerAnCtrl" : "AIAnCtrl", character->name);
}

}  // namespace

void ClipControl::onCreate() {
    side_.clipControl = this;
    clips_ = object().getInTree<ClipPlayer>();
}

void ClipControl::playOn(Side& side, AnimationState state) {
    if (!side.clipControl) findControl(side);
    if (!side.clipControl) return;
    side.clipControl->play(state);
    // Records the state that was asked for, even if play fell back to idle. Without a control the
    // old value stays.
    side.animation = state;
}

// Does not search for a missing control as playOn does, but clears the recorded state either way.
void ClipControl::stopAllOf(Side& side) {
    if (side.clipControl) side.clipControl->stopAll();
    side.animation = STATE_NULL;
}

AnimationState ClipControl::readyStateOf(RunMode mode) {
    // The test has to come first, since a mode such as RESET has no row to index.
    return isStroke(mode) ? kStrokeStates[strokeIndex(mode)].ready : STATE_NULL;
}

AnimationState ClipControl::hitStateOf(RunMode mode) {
    return isStroke(mode) ? kStrokeStates[strokeIndex(mode)].hit : STATE_NULL;
}

void ClipControl::play(AnimationState state) {
    // While the trigger is off, any request ends in idle. The player's clips are stopped first, so
    // there is no running clip left to fade from.
    if (!side_.animationTrigger) {
        if (side_.isPlayer()) clips().stop();
        return showIdle();
    }
    switch (state) {
        case FORM_IDLE_TO_BOUNCE:
        case FORM_IDLE_TO_SERVEIDLE:
        case FROM_IDLE_TO_THROWTENNIS:
        case FROM_THORWTENNIS_TO_IDLE:
        case FROM_THROWTENNIS_TO_BEGINHIT: return playServe(state);
        case TO_IDLE: return showIdle();
        case FROM_IDLE_TO_RUN: return show("run", {ClipTiming::runspeed, WrapMode::Loop});
        case FROM_IDLE_TO_RUN_BACK: return show("runBack", {.wrap = WrapMode::Loop});
        case FROM_IDLE_TO_MOVE_LEFT: return show("LeftMove", {ClipTiming::moveLeftSpeed, WrapMode::Loop});
        case FROM_IDLE_TO_MOVE_RIGHT: return show("RightMove", {ClipTiming::moveRightSpeed, WrapMode::Loop});
        case FROM_IDLE_TO_WIN: return showFacingNet("Win", {ClipTiming::winSpeed});
        case FROM_IDLE_TO_WINSCORES: return showFacingNet("WinScores", {ClipTiming::winScoreSpeed});
        // Any state not named above arrives here, STATE_NULL included. playStroke ignores a state
        // that is in none of its rows, so the current clip goes on.
        default: return playStroke(state);
    }
}

void ClipControl::playServe(AnimationState state) {
    // The opponent takes its time, and serves at the clips' own speed.
    const auto speed = side_.isPlayer() ? std::optional(ClipTiming::serveSpeed) : std::nullopt;
    switch (state) {
        case FORM_IDLE_TO_BOUNCE: startRoutine(StartBounce(clips().state("Bounce").length())); break;
        case FORM_IDLE_TO_SERVEIDLE:
            // Must come before show: the bounce loop would otherwise bring its own clip back over
            // this one, and the ball might still be out of the hand.
            stopBounce();
            show("serveIdle", {speed});
            break;
        case FROM_IDLE_TO_THROWTENNIS:
            stopBounce();
            show("throwTennis", {speed, WrapMode::HoldLast, side_.isPlayer() ? kSlowFade : kQuickFade});
            break;
        // The negative speed runs the toss backwards, returning from it to idle.
        case FROM_THORWTENNIS_TO_IDLE: show("throwTennis", {-ClipTiming::serveSpeed}); break;
        // play passes on just five states, so this is the swing. The jump starts together with the
        // clip because it aims at where the ball will be jumpTime from now.
        default: show("hitTennis", {speed}); Mover::jumpForServe(side_);
    }
}

void ClipControl::playStroke(AnimationState state) {
    const auto found = std::ranges::find_if(
        kStrokeStates, [state](const StrokeStates& states) { return states.ready == state || states.hit == state; });
    if (found == kStrokeStates.end()) return;
    // The jump is tied to the swing, not to getting ready, as it looks ahead by the time from the
    // start of the hit clip to the contact. The low smash is played without one.
    if (state == FROM_IDLE_TO_HIGH_PRESSURE_HIGH_HIT) Mover::jumpForSmash(side_);
    const Stroke& stroke = strokeOf(found->mode);
    showFacingNet(state == found->hit ? stroke.hitClip : stroke.readyClip,
                  {.speed = stroke.speed, .fade = strokeFade(side_, found->mode, state)});
}

void ClipControl::stopAll() {
    clips().stop();
    // Needed besides stopping the clips, or the endless bounce loop would start its clip again.
    stopAllRoutines();
    showIdle();
}

// Has no end of its own and runs until the routines are stopped. With a clip of 1 second a round
// takes 1.1, and the ball leaves the hand at kBounceReleaseFraction of that second.
Routine ClipControl::StartBounce(float time) {
    for (;;) {
        show("Bounce", {1, WrapMode::Once});
        startRoutine(addForce(time * kBounceReleaseFraction));
        co_await GameSeconds{time + 0.1f};
    }
}

Routine ClipControl::addForce(float time) {
    co_await GameSeconds{time};
    // The position is read first, so the free ball starts exactly where the held one disappears.
    const Vec3 hand = side_.handBall->position();
    side_.handBall->setActive(false);
    TennisScript::release(hand, Vec3(0));
    TennisScript::SetTennisBounce(hand, GameControl::bounceForce);
    // Counted from the release, not from the start of the clip.
    startRoutine(appear(clips().state("Bounce").length() * kBounceAwayFraction));
}

Routine ClipControl::appear(float time) {
    co_await GameSeconds{time};
    catchBall();
}

// Routines go first: a pending addForce could otherwise hide the ball again after it was caught.
// Calling this with no bounce under way still puts the ball in the hand.
void ClipControl::stopBounce() {
    stopAllRoutines();
    catchBall();
}

void ClipControl::catchBall() {
    TennisScript::putAway();
    side_.handBall->setActive(true);
}

ClipPlayer& ClipControl::clips() const {
    return *clips_;
}

void ClipControl::show(std::string_view clip, const Playing& playing) {
    ClipState& state = clips().state(clip);
    // Written into the clip's own state, so a speed or wrap mode given once also holds for later
    // calls that leave it empty.
    state.speed = playing.speed.value_or(state.speed);
    state.wrap = playing.wrap.value_or(state.wrap);
    clips().crossFade(clip, playing.fade);
}

// Turning to the net undoes the angle a run may have left on the body.
void ClipControl::showFacingNet(std::string_view clip, const Playing& playing) {
    show(clip, playing);
    Mover::faceNet(side_);
}

void ClipControl::showIdle() {
    showFacingNet(GameControl::isBoyPlaying ? "WaitMan" : "idle", {});
}

}  // namespace tennis
