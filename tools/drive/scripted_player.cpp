/*
 * Plays by posting at most one touch event per step(). Each step notes what the game shows, then
 * takes in the sight of some ticks ago and may react to it. A reaction chooses a flick or a tap
 * and perform() lays it out as a queue of events, which the following steps drain. One situation
 * gets one gesture: hasReacted_ blocks another until something new is seen.
 */
#include "drive/scripted_player.h"

#include "core/global_define.h"
#include "engine/base/clock.h"
#include "engine/base/screen.h"
#include "match/flow/game_control.h"
#include "match/flow/game_logic.h"
#include "match/flow/game_rule.h"
#include "match/physics/bounce_state.h"
#include "match/physics/hit_points.h"
#include "match/players/clip_timing.h"
#include "screens/match/trainning_ui.h"

namespace tennis {
namespace {

using Kind = InputEvent::Kind;
using enum TennisState::state;
using enum TrainingGuide::TranningStep;

constexpr int kFinger = 1;  // the driver's own is 0
constexpr std::size_t kReactionTicks = 12;
constexpr float kReleaseMetres = 3.7f;
constexpr float kFlickInches = 1.3f;
constexpr float kWidestFlickDegrees = 89;
constexpr float kSliceShare = 0.15f;
constexpr float kSnappedShare = 0.25f;

// Of game time. A player knows that the bounce will slow the ball.
float secondsUntilBallReaches(float z) {
    const RigidBody& ball = *GameControl::Tennis;
    const float from = ball.position().z;
    const float bounceZ =
        playerSide.ballHasBounced ? z : std::min(predictLanding(ball.position(), ball.velocity).position.z, z);
    const float braked = ball.velocity.z * (1 - BounceState::braking.of(BallState::currentTennisFlyPattern).alongZ);
    return timeToCover(bounceZ - from, ball.velocity.z) + timeToCover(z - bounceZ, braked);
}

float inRealSeconds(float gameSeconds) {
    return gameSeconds / GlobalDefine::timeScaleSpeed;
}

}  // namespace

void ScriptedPlayer::step() {
    sights_.push_back(look());
    // Twelve sights stay queued, so the one taken out is twelve ticks older than the newest, and
    // the first twelve steps bring no reaction.
    if (sights_.size() > kReactionTicks) {
        const Sight sight = sights_.front();
        sights_.pop_front();
        const bool serving = sight.rally == TENNIS_STATE_PLAYER_IS_SERVING;
        if (serving && previous_.rally != sight.rally) tossBegan_ = sight.time;
        // While the ball is incoming, a change of rally state alone is nothing new; otherwise one
        // ball could draw two flicks.
        const bool somethingNew = sight.lesson != previous_.lesson || sight.ballIncoming != previous_.ballIncoming ||
                                  (!sight.ballIncoming && sight.rally != previous_.rally);
        if (somethingNew) hasReacted_ = false;
        previous_ = sight;
        // react() may decide to wait, which leaves hasReacted_ false and brings it back here on
        // the next tick.
        if (!hasReacted_ && gesture_.empty()) react(sight);
    }
    if (gesture_.empty()) return;
    input::post(gesture_.front());
    gesture_.pop_front();
}

void ScriptedPlayer::liftFinger() {
    // The last event in the queue is the touch up. The touch down was posted in the step that
    // filled the queue, so a queue with events left means the finger is down.
    if (!gesture_.empty()) input::post(gesture_.back());
    gesture_.clear();
}

ScriptedPlayer::Sight ScriptedPlayer::look() {
    Sight sight{.time = clocks::realTime()};
    if (!GameControl::Tennis) return sight;
    sight.rally = TennisState::currentState;
    if (GameRule::isTraining()) sight.lesson = Trainning_UI::currentState;
    sight.ballIncoming = sight.rally == TENNIS_STATE_AIPLAYER_HAS_SERVE ||
                         sight.rally == TENNIS_STATE_IS_RUNNING_TO_ME ||
                         sight.rally == TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE;
    const Run& run = playerSide.run;
    const bool runsForThisBall =
        isStroke(run.mode) && run.destination != Vec3(0) && run.TennisReachPosition != lastHitPoint_;
    if (sight.ballIncoming && runsForThisBall) {
        sight.secondsToRelease = inRealSeconds(secondsUntilBallReaches(run.destination.z - kReleaseMetres));
    }
    // Remembered until the ball comes back, so that the run of the previous stroke is not taken
    // for one towards this ball.
    if (!sight.ballIncoming) lastHitPoint_ = run.TennisReachPosition;
    return sight;
}

void ScriptedPlayer::react(const Sight& sight) {
    if (GameRule::isTraining()) return followLesson(sight.lesson);
    if (clocks::timeScale() == 0) return;  // a panel is open, and a touch might press one of its buttons

    if (sight.rally == TENNIS_STATE_PLAYER_HAS_NOT_SERVE) {
        perform({});
    } else if (sight.rally == TENNIS_STATE_PLAYER_IS_SERVING) {
        // The toss has a rhythm, so there is no need to wait and see the ball go up.
        const float toApex = GameLogic::kPlayerTossDelay + GameLogic::Player_serveUpVelocity.y / kGravity;
        flickAt(tossBegan_ + clocks::kTickSeconds + inRealSeconds(toApex - ClipTiming::jumpTime));
    } else if (sight.secondsToRelease) {
        // The events go out one a tick, so the touch up follows the touch down by moves + 1 ticks:
        // with 8 moves the flick has to begin 9 ticks before the release.
        flickAt(sight.time + *sight.secondsToRelease - (nextFlick_.moves + 1) * clocks::kTickSeconds);
    }
}

void ScriptedPlayer::followLesson(TrainingGuide::TranningStep lesson) {
    const Vec2 up{0, kFlickInches * GlobalDefine::GetDPI()};
    switch (lesson) {
        case step2_StopWalking:
        case step3_Serve_ThrowTennis:
        case step7_Finish: return perform({});
        case step4_Serve_HitTennis:
        case step5_MoveUp: return perform({.way = up, .moves = 8});
        case step6_MoveDown: return perform({.way = -up, .moves = 8});
        default: return;
    }
}

void ScriptedPlayer::flickAt(double touchDownTime) {
    const double comingTick = clocks::realTime() + clocks::kTickSeconds;
    // Half a tick of leeway picks the nearest tick: with ticks of 20 ms and a target of 105 ms,
    // the tick at 80 waits and the one at 100 goes.
    if (comingTick < touchDownTime + nextFlick_.timingError - clocks::kTickSeconds / 2) return;
    // The next flick is drawn ahead because react() needs its number of moves to time the touch
    // down.
    perform(std::exchange(nextFlick_, drawFlick()));
}

ScriptedPlayer::Flick ScriptedPlayer::drawFlick() {
    // Short of 90 degrees the cosine stays positive, so chance cannot turn a drive into a slice;
    // the floor of 0 on the length prevents the same.
    const float angle = std::clamp(random_.normal(0, skill_.directionSigma), -kWidestFlickDegrees, kWidestFlickDegrees);
    const float inches = kFlickInches * std::max(random_.normal(1, skill_.lengthSigma), 0.f);
    const float upwards = random_.value() < kSliceShare ? -1 : 1;
    const float seconds = random_.value() < kSnappedShare ? random_.range(0.05f, 0.09f)
                                                          : random_.range(skill_.shortestFlick, skill_.longestFlick);
    return {.way = Vec2(sinDegrees(angle), cosDegrees(angle) * upwards) * inches * GlobalDefine::GetDPI(),
            .moves = static_cast<int>(std::lround(seconds / clocks::kTickSeconds)),
            .timingError = random_.normal(0, skill_.timingSigma)};
}

void ScriptedPlayer::perform(const Flick& flick) {
    hasReacted_ = true;
    // Centres the flick on the screen: 200 pixels up on a height of 1000 run from 400 to 600. An
    // empty flick is a tap in the middle, and its loop of moves does not run.
    const Vec2 start = (screen::size() - flick.way) / 2.f;
    gesture_.push_back({.kind = Kind::TouchDown, .finger = kFinger, .position = start});
    for (int move = 1; move <= flick.moves; ++move) {
        const float fraction = static_cast<float>(move) / static_cast<float>(flick.moves);
        gesture_.push_back({.kind = Kind::TouchMove, .finger = kFinger, .position = start + flick.way * fraction});
    }
    gesture_.push_back({.kind = Kind::TouchUp, .finger = kFinger, .position = start + flick.way});
}

}  // namespace tennis
