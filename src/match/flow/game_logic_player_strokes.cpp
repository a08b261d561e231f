/*
 * Plays the player's serve and rally strokes, and holds the reaction and recovery steps that both
 * sides share. A rally stroke measures the swipe, waits for the ball, chooses the spin and has
 * TennisHitForce work out the racket; Player_ServeAndHitTennisDoTheSameThing then turns that into
 * a launch. Racket angle and velocity pass between these steps in static members, so the
 * calculation must come before the swing. A serve goes through strikeServe instead, and a serve
 * that misses ends there. Otherwise the opponent is sent to its hit point after a delay, and the
 * kind of its next stroke is chosen at that moment.
 */
#include "match/flow/game_control.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_logic.h"
#include "match/flow/game_rule.h"
#include "match/flow/launch.h"
#include "match/flow/match_display.h"
#include "match/physics/ballistics.h"
#include "match/physics/ground_collision_plane001.h"
#include "match/physics/physics_calculate.h"
#include "match/physics/tennis_hit_force.h"
#include "match/physics/tennis_script.h"
#include "match/physics/tennis_state.h"
#include "match/players/ai_player_difficulty.h"
#include "match/players/ai_player_move.h"
#include "match/players/player.h"
#include "match/players/player_animation_control.h"
#include "match/players/player_move.h"
#include "ui_toolkit/audio_controller.h"

namespace tennis {
namespace {

using enum TennisFlyPattern;
using enum TennisState::state;

// Negative because the player hits towards negative z.
constexpr float kLargestZVelocity = -40;  // m/s

bool isPerfectlyTimed() {
    return std::abs(Gesture::bestHitTime) <= PhysicsCalculate::bestHitTimeSeperate;
}

// Also sets the kind of serve.
Vec3 aimServe(Vec3 ball) {
    const fingerPara& swipe = Gesture::finger_para;
    // A swipe of 0.1 or less counts as none: the serve is the plain kind and goes straight for the
    // aim point. A longer one turns the serve by its direction, and makes it a backspin serve if
    // the finger is still down.
    const bool swiped = swipe.actualLength > 0.1f;
    TennisScript::SetCurrentHitMethod(HIT_SERVE_ZHENGPAI);
    if (swiped && !swipe.fingerTouchUp) TennisScript::SetCurrentHitMethod(HIT_SERVE_BACKSPIN);

    // The player's serve travels towards negative z, so adding 0.5 pulls the aim back from the far
    // end of the service box.
    const Vec3 aim = GameRule::GetDestinationPoint() + Vec3(0, 0, 0.5f);
    if (!swiped) return aim;
    // One side is narrower, depending on the place: serving from place 3 allows -60 to 70, and
    // from place 4 it allows -70 to 60.
    const float leftLimit = GameRule::serve_place == GameRule::SERVE_PLACE_3_LEFT ? -60 : -70;
    const float rightLimit = GameRule::serve_place == GameRule::SERVE_PLACE_4_RIGHT ? 60 : 70;
    return PhysicsCalculate::PlayerGetServePosition(leftLimit, rightLimit, swipe.direction, ball, aim);
}

void swing(Launch& launch, float angle) {
    const RacketFace face(Contestant::PLAYER, angle);
    // Both the test and the velocity below read what GetPlayerRacketVelocityAndAngle stored, so
    // that call has to come first. A miss skips only the rebound.
    if (TennisHitForce::isHit(TennisHitForce::playerRacketAngle)) launch.addRebound(face);
    launch.addSwing(face, TennisHitForce::playerRacketHitVelocity);
}

// Gives the velocity with which the ball leaves.
Vec3 strikeServe(float deltaTime) {
    Launch launch(*GameControl::Tennis, deltaTime);
    // Goes first because it also sets the kind of serve, which the racket calculation then reads
    // from TennisScript.
    const Vec3 aim = aimServe(launch.impact().position);
    TennisHitForce::GetPlayerRacketVelocityAndAngle(launch.impact(), TennisScript::currentTennisFlyPattern, kRacketMass,
                                                    aim);
    swing(launch, TennisHitForce::playerRacketAngle);
    launch.apply();
    return launch.velocity();
}

TennisFlyPattern chooseRallyKind() {
    // Overrules the swipe, just as playableKind overrules the opponent's choice for the same run
    // mode.
    if (PlayerMove::playerCurrentRunMode == RunMode::LEFT_HAND_VOLLEY) return HIT_BACKSPIN;
    const TennisFlyPattern swiped = TennisHitForce::GetTennisFlyPattern();
    // Topspin needs room: a ball out of the air or a short one is driven flat.
    const bool cramped = isBlockOrVolley(TennisScript::playerCurrentHitMethod) ||
                         BounceState::collisionPoint.z < TennisSpace::middleSecondBottom.z;
    return swiped == HIT_TOPSPIN && cramped ? HIT_ZHENGPAI : swiped;
}

void showTimingBadge() {
    using enum MatchDisplay::HitOccasion;
    if (!TennisHitForce::isHit(TennisHitForce::playerRacketAngle) || isSmash(TennisScript::playerCurrentHitMethod))
        return;
    // Outside the perfect range, a time of up to 0.9 either way shows no badge. Beyond that the
    // sign decides: -0.95 is EARLY and 0.95 is LATE.
    if (isPerfectlyTimed()) {
        MatchDisplay::rateTiming(GOOD);
    } else if (std::abs(Gesture::bestHitTime) > 0.9f) {
        MatchDisplay::rateTiming(Gesture::bestHitTime < 0 ? EARLY : LATE);
    }
}

void sendOpponent(Vec3 hitPoint, Vec3 ballVelocity) {
    AIPlayerMove::NewRunToTheBestPlaceToHitTennis(GameLogic::AIplayer->position(), hitPoint, ballVelocity);
    // Stays here until playOpponentStroke reads it, where playableKind may still change it to suit
    // the way the ball is met.
    AIPlayerMove::AIplayerHitMethod = AIPlayerDifficulty::GetAIPlayerHitMethod(ballVelocity);
}

}  // namespace

Routine GameLogic::Player_startHitTennis(float deltaTime) {
    touchBegin = touchEnd = false;
    PlayerAnimationController::PlayPlayerAnimation(AnimationState::FROM_THROWTENNIS_TO_BEGINHIT);
    ++GameInning::firstServeSum_player;
    ++GameInning::firstServeSuccess_player;  // a fault takes it back
    bestHitTime = 1;
    TennisState::SetPlayerServeState(TennisState::SERVE_STATE_NULL);
    // The swipe is measured only after this wait, so it must not be read any earlier in the serve.
    if (PlayerAnimationControl::jumpTime > 0) co_await GameSeconds{PlayerAnimationControl::jumpTime};

    measureSwipe();
    // A ball already below this height stops the opponent and clears the state for one tick. The
    // serve is still struck afterwards, from wherever the ball is by then.
    if (GameControl::Tennis->position().y < TennisSpace::game_hit_fail_high.serveHitNetLowestHigh) {
        AIPlayerMove::stopMove();
        TennisState::SetCurrentState(TENNIS_STATE_NULL);
        co_await NextTick{};
    }

    const Vec3 velocity = strikeServe(deltaTime);
    TennisScript::setTrailTime(TennisScript::trTime);
    TennisState::SetCurrentState(TENNIS_STATE_PLAYER_HAS_SERVE);
    SetTennisTrailRenderer(velocity, false, false);
    TennisState::SetPlayerServeState(TennisState::SERVE_STATE_FINISH_SERVE);
    // A swing that missed leaves the ball to drop, and the opponent with nothing to run for.
    if (!TennisHitForce::isHit(TennisHitForce::playerRacketAngle)) co_return;

    const Vec3 hitPoint =
        TennisHitForce::GetAIPlayerBestStandPositionAndSetHitMethod(velocity, GameControl::Tennis->position());
    // The hit point is worked out before this wait, while the ball is still where it was struck.
    // The direction flag changes only after it, whereas a rally stroke sets the flag at once.
    co_await GameSeconds{serveActiveTime};
    sendOpponent(hitPoint, velocity);
    GameControl::SetTennisIsRunningToAIPlayer();
    AudioController::playIfPresent(AudioName::HitTennis);
}

Routine GameLogic::Player_JustGiveTheTennisForceLetItFly(float deltaTime) {
    measureSwipe();
    if (!touchEnd) bestHitTime = 1;

    // The ball comes to the player with rising z, so the difference is the reverse of the
    // opponent's: a destination at 11 and a ball at 8 leave 3 to cover.
    const float toGo = PlayerMove::PlayerRunToDestination.z - GameControl::Tennis->position().z;
    if (toGo > 0 && !isBlockOrVolley(TennisScript::playerCurrentHitMethod)) {
        canPlayerHitTennis = false;
        const float wait = timeToCover(toGo, GameControl::Tennis->velocity.z);
        if (wait > 0) co_await GameSeconds{wait};
    }
    // The match may have ended during the wait, and then the ball must not be struck any more.
    if (GameControl::gameOver) co_return;

    Player::currentMethod = chooseRallyKind();
    MatchDisplay* display = MatchDisplay::current();
    if (display && Player::currentMethod == HIT_TOPSPIN && !isSmash(TennisScript::playerCurrentHitMethod)) {
        display->ShowBackspinOrTopspin(true);
    }
    TennisScript::SetCurrentHitMethod(Player::currentMethod);
    // This Launch only serves to work out the impact and is dropped without apply(). The impact is
    // copied because the temporary is gone at the end of the statement; the stroke itself builds a
    // new Launch.
    const Impact ball = Launch(*GameControl::Tennis, deltaTime).impact();
    TennisHitForce::GetPlayerRacketVelocityAndAngle(ball, Player::currentMethod, kRacketMass, Vec3(0));
    Player_ServeAndHitTennisDoTheSameThing(deltaTime, true);
    TennisState::SetCurrentState(TENNIS_STATE_IS_RUNNING_TO_AI);
}

void GameLogic::Player_ServeAndHitTennisDoTheSameThing(float deltaTime, bool IsHit) {
    touchBegin = touchEnd = false;
    const bool volleyCameTooLate =
        TennisScript::playerCurrentHitMethod == HitMethod::VOLLEY && GroundCollisionPlane001::CollisionPlayerSide;
    const float angle = volleyCameTooLate ? 0 : TennisHitForce::playerRacketAngle;
    Launch launch(*GameControl::Tennis, deltaTime);
    swing(launch, angle);

    const Vec3 ball = launch.impact().position;
    const Vec3 target = TennisHitForce::longestPosition;
    // Only backspin and perfectly timed strokes have their height over the net planned. The
    // others, and all training strokes, keep the velocity of the swing.
    const bool skimsTheNet = TennisScript::currentTennisFlyPattern == HIT_BACKSPIN || isPerfectlyTimed();
    if (IsHit && skimsTheNet && !GameRule::isTraining()) {
        launch.follow(
            PhysicsCalculate::UseBestHitTimeToDecidePassNetHigh(bestHitTime, ball, target, launch.velocity()));
    }
    const Vec3 unlimited = launch.velocity();  // what the receiver reads from the swing
    // Must follow the net planning, which replaces the velocity. The opponent's hit point comes
    // from the unlimited velocity, but its run is given the limited one that the ball really has.
    launch.limit(target, kLargestZVelocity);
    launch.apply();

    const Vec3 hitPoint = TennisHitForce::GetAIPlayerBestStandPositionAndSetHitMethod(unlimited, ball);
    startRoutine(WaitAIActionTime(hitPoint, launch.velocity(), IsHit));
    if (IsHit) startRoutine(Player_WaitFinishHitAnimation(hitPoint));
    GameControl::SetTennisIsRunningToAIPlayer();
    if (TennisHitForce::isHit(angle)) AudioController::playIfPresent(AudioName::HitTennis);
}

Routine GameLogic::WaitAIActionTime(Vec3 hitBestPositin, Vec3 lastVelocity, bool isHit) {
    SetTennisTrailRenderer(lastVelocity, isHit, false);
    // Shown before the wait, so that the badge belongs to the stroke and only the opponent's start
    // is delayed.
    showTimingBadge();
    if (const float wait = reactionTime(playerSide, isHit); wait > 0) co_await GameSeconds{wait};
    sendOpponent(hitBestPositin, lastVelocity);
}

Routine GameLogic::Player_WaitFinishHitAnimation(Vec3 AIBestHitPlace) {
    return recoverAfterSwing(playerSide, AIBestHitPlace);
}

float GameLogic::reactionTime(const Side& striker, bool isHit) {
    // A serve gives the same delay whatever the hit method. A rally block gives 0, which callers
    // take as no wait at all, so the receiver sets off immediately.
    if (!isHit) return serveActiveTime;
    return striker.hitMethod == HitMethod::BLOCK ? 0 : hitTennisActiveTime;
}

Routine GameLogic::recoverAfterSwing(Side& striker, Vec3 rivalHitPoint) {
    const float followThrough = ClipTiming::timingOf(striker.run.mode).AfterHitTime;
    if (followThrough > 0) co_await GameSeconds{followThrough};
    // True when the ball is heading for the striker again: the flag is set and the striker is the
    // player, or it is clear and the striker is the opponent. A recovery run would then pull the
    // striker away from the next ball.
    const bool ballIsComingBack = GameControl::tennisRunningToPlayer == striker.isPlayer();
    if (!GameControl::gameOver && !ballIsComingBack) Mover::runToRecover(striker, rivalHitPoint, striker.position());
}

}  // namespace tennis
