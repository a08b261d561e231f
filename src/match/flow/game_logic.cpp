/*
 * Runs the rally as a state machine that is stepped once per update. Touches or the play button
 * are first turned into shared gesture flags, then the current state decides which flag or ball
 * position to act on and starts a routine for the toss or the stroke. The routines run across
 * updates and move the state on, so stopping them and changing the state belong together. The last
 * ball position is stored after the step, because the player's strike test compares it with the
 * new one.
 */
#include "match/flow/game_logic.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/render/renderers.h"
#include "match/flow/game_control.h"
#include "match/flow/game_rule.h"
#include "match/flow/main_camera.h"
#include "match/flow/match_display.h"
#include "match/flow/match_phase.h"
#include "match/flow/training_guide.h"
#include "match/physics/bounce_state.h"
#include "match/physics/physics_calculate.h"
#include "match/physics/tennis_script.h"
#include "match/physics/tennis_state.h"
#include "match/players/ai_player_animation_control.h"
#include "match/players/player_animation_control.h"

namespace tennis {
namespace {

using enum AnimationState;
using enum TennisState::state;
using enum TennisState::playerServeState;
using Space = TennisSpace;

// Tosses start at this height whatever the hand's height; the hand gives x and z alone.
constexpr float kTossHeight = 2.071669f;

// By serve place.
constexpr std::array kPlayerServePositions{Space::PlayerServePosition1, Space::PlayerServePosition2,
                                           Space::PlayerServePosition3, Space::PlayerServePosition4};
constexpr std::array kOpponentServePositions{Space::AIPlayerServePosition1, Space::AIPlayerServePosition2,
                                             Space::AIPlayerServePosition3, Space::AIPlayerServePosition4};

Side& server() {
    return GameRule::serve_place >= GameRule::SERVE_PLACE_3_LEFT ? playerSide : opponentSide;
}

bool takesTouches() {
    const TrainingGuide* guide = TrainingGuide::current();
    return Gesture::inputEnable && MatchPhase::currentGameState != MatchPhase::GAME_PAUSE &&
           MatchPhase::currentGameState != MatchPhase::GAME_WAITING_SERVE && !(guide && guide->readsTouch());
}

void captureTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        Gesture::beginSwipe(touch.position);
        // While a touch would start the toss, one on the pause button is not taken as a tap; in
        // other states it still is.
        const bool wouldToss = TennisState::currentState == TENNIS_STATE_PLAYER_HAS_NOT_SERVE;
        Gesture::touchBegin = !(wouldToss && MatchDisplay::rectPause.contains(touch.position));
    } else if (touch.phase == TouchPhase::Moved) {
        Gesture::touchMovedPosition = Vec3(touch.position, 0);
        Gesture::fingerTouchTime += clocks::gameDelta();
    } else if (touch.phase == TouchPhase::Ended) {
        PhysicsCalculate::SetPlayerBestHitTimeRadio();
        Gesture::currentFingerState = Gesture::FINGER_STATE_ENDED;
        Gesture::touchEnd = true;
    }
}

void captureGesture() {
    if (input::touchCount() > 0) return captureTouch(input::touches().front());
    if (!input::wentUp(Button::Play)) return;
    // The button has no swipe, so its release stands for a whole touch of zero length, with begin
    // and end in the same update.
    Gesture::touchBegin = Gesture::touchEnd = true;
    Gesture::fingerTouchTime = 0;
    PhysicsCalculate::SetPlayerBestHitTimeRadio();
}

Routine toss(Side& side, Vec3 velocity, float delay) {
    BounceState::collisionEnbale = true;
    playerSide.ballHasBounced = opponentSide.ballHasBounced = false;
    // Leaving the idle state before the wait keeps the next update from starting a second toss.
    TennisState::setServeState(side.tuning.who, SERVE_STATE_NULL);
    co_await GameSeconds{delay};
    if (!GameControl::Tennis) co_return;

    const Vec3 hand = side.handBall->position();
    side.handBall->setActive(false);
    TennisScript::release({hand.x, kTossHeight, hand.z}, velocity);
    TennisScript::setTrailEnabled(true);
    // This state is what lets the hit follow: the player's waits for a touch, the opponent's comes
    // at the next update that sees it.
    TennisState::setServeState(side.tuning.who, SERVE_STATE_KEEPTHROWPOSE);
}

// Everything but the ball's being within reach. Only at the net is there no time to see that a ball is going out.
bool isSetToStrike(const Side& side) {
    if (!side.canHit || GameControl::gameOver || glm::distance(side.position(), side.run.destination) > 0.5f)
        return false;
    if (side.ballHasBounced || isBlockOrVolley(side.hitMethod)) return true;
    const RigidBody& ball = *GameControl::Tennis;
    // A ball still in the air is let go if it is predicted to land too far out, so that it can
    // drop.
    return !Space::ifTennisLandTooOut(PhysicsCalculate::PredictTennisLandPosition(ball.position(), ball.velocity));
}

bool opponentMayStrike() {
    const float beyond = GameControl::Tennis->position().z - opponentSide.run.destination.z;
    // The ball comes with falling z, so it enters on the net side and leaves behind the opponent.
    // With a reach of 0.9 the window runs from 0.4 before the destination to 0.9 past it.
    return beyond >= -GameLogic::AI_hitLength && beyond <= GameLogic::AI_hitLength - 0.5f &&
           isSetToStrike(opponentSide);
}

void armPlayer() {
    TennisState::SetCurrentState(TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE);
}

void checkLate() {
    // Between a net cord and the new plan there is nothing to be late for. A ball that was given up on is still late.
    const Run& run = playerSide.run;
    if (run.destination == Vec3(0)) return;
    const float z = GameControl::Tennis->position().z;
    // With a destination at z 12 and a reach of 0.7 the ball is late beyond 12.7. Arming leaves
    // the states that call this, so the rating does not repeat on the next update.
    if (z <= Space::kNetZ || z <= run.destination.z + GameLogic::hitLength) return;
    MatchDisplay::rateTiming(MatchDisplay::HitOccasion::LATE);
    armPlayer();
}

bool deservesHotTrail(float speed, bool isHit, bool isAI) {
    const float threshold = isHit ? TennisScript::speedHitForTrail : TennisScript::speedServeForTrail;
    // Speeds are in km/h. The opponent needs a margin over the threshold: with a threshold of 100,
    // a hit must exceed 120 and a serve 130.
    if (isAI) return speed > threshold + (isHit ? 20 : 30);
    const float window = isHit ? PhysicsCalculate::bestHitTimeSeperate : 0.25f;
    // The player needs good timing too: for a serve, from -0.25 up to but not including 0.25.
    return speed > threshold && Gesture::bestHitTime >= -window && Gesture::bestHitTime < window;
}

}  // namespace

void GameLogic::onStart() {
    touchStartPosition = touchMovedPosition = Vec3(0);
    fingerTouchTime = 0;
}

void GameLogic::onUpdate() {
    if (takesTouches()) captureGesture();
    stepRally();
    lastBallZ_ = GameControl::Tennis->position().z;
}

void GameLogic::stepRally() {
    switch (TennisState::currentState) {
        case TENNIS_STATE_GO_TO_YOUR_POSITION:
            stopAllRoutines();  // the training can end in the middle of a rally
            startRoutine(LetAIAndPlayerGoToTherePlace());
            break;
        case TENNIS_STATE_PLAYER_HAS_NOT_SERVE:
            // The touch is used up here, so the hit on the tossed ball needs a fresh one.
            if (!std::exchange(touchBegin, false)) break;
            TennisState::SetPlayerServeState(SERVE_STATE_IDLE);
            TennisState::SetCurrentState(TENNIS_STATE_PLAYER_IS_SERVING);
            break;
        case TENNIS_STATE_PLAYER_IS_SERVING: stepPlayerServe(); break;
        case TENNIS_STATE_AIPLAYER_HAS_NOT_SERVE:
            TennisState::SetAIPlayerServeState(TennisState::AI_SERVE_STATE_IDLE);
            TennisState::SetCurrentState(TENNIS_STATE_AIPLAYER_IS_SERVING);
            break;
        case TENNIS_STATE_AIPLAYER_IS_SERVING: stepOpponentServe(); break;
        case TENNIS_STATE_PLAYER_HAS_SERVE:
        case TENNIS_STATE_IS_RUNNING_TO_AI:
            if (opponentMayStrike()) startRoutine(AI_DoHitTennisToPlayer(clocks::kPhysicsStep));
            break;
        case TENNIS_STATE_AIPLAYER_HAS_SERVE:
            // After a serve the end of a touch also arms the player, so a swipe begun before the
            // serve still counts.
            if (touchBegin || touchEnd) armPlayer();
            touchBegin = touchEnd = false;
            checkLate();
            break;
        case TENNIS_STATE_IS_RUNNING_TO_ME:
            if (std::exchange(touchBegin, false)) armPlayer();
            checkLate();
            break;
        case TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE:
            if (playerMayStrike()) startRoutine(Player_JustGiveTheTennisForceLetItFly(clocks::kPhysicsStep));
            break;
        case TENNIS_STATE_GAME_OVER:
            stopAllRoutines();
            // The null state has no case above, so this cleanup runs once.
            TennisState::SetCurrentState(TENNIS_STATE_NULL);
            break;
        default: break;
    }
}

void GameLogic::stepPlayerServe() {
    if (TennisState::serve_state == SERVE_STATE_IDLE) {
        GameControl::Tennis->velocity = Vec3(0);
        PlayerAnimationController::PlayPlayerAnimation(FROM_IDLE_TO_THROWTENNIS);
        startRoutine(Player_startThrowTennis(kPlayerTossDelay));
    } else if (TennisState::serve_state == SERVE_STATE_KEEPTHROWPOSE && touchBegin) {
        startRoutine(Player_startHitTennis(clocks::kPhysicsStep));
        TennisState::SetPlayerServeState(SERVE_STATE_FINISH_SERVE);
    }
}

void GameLogic::stepOpponentServe() {
    if (TennisState::AI_serve_state == TennisState::AI_SERVE_STATE_IDLE) {
        AIPlayerAnimationController::PlayAIAnimation(FROM_IDLE_TO_THROWTENNIS);
        startRoutine(AI_startThrowTennis(kOpponentTossDelay));
    } else if (TennisState::AI_serve_state == TennisState::AI_SERVE_STATE_KEEPTHROWPOSE) {
        AIPlayerAnimationController::PlayAIAnimation(FROM_THROWTENNIS_TO_BEGINHIT);
        TennisState::SetAIPlayerServeState(TennisState::AI_SERVE_STATE_FINISH_SERVE);
        startRoutine(AI_startHitTennis(0.3f, clocks::kPhysicsStep));
        // A touch begun during the toss is dropped, not carried over to the return.
        touchBegin = false;
    }
}

// A fast ball crosses the player's narrow reach within one tick, so its whole path since the last tick counts.
bool GameLogic::playerMayStrike() const {
    // The braces make minmax return values; with two plain arguments it would return references,
    // which could outlive the temporary position.
    const auto [from, to] = std::minmax({lastBallZ_, GameControl::Tennis->position().z});
    const float goal = playerSide.run.destination.z;
    // With a goal of 12 and a reach of 0.7 the window is 11.7 to 12.5. A ball that went from 11.2
    // to 12.9 counts, though it was inside on neither tick.
    return to >= goal - hitLength + 0.4f && from <= goal + hitLength - 0.2f && isSetToStrike(playerSide);
}

Routine GameLogic::LetAIAndPlayerGoToTherePlace() {
    TrainingGuide* guide = TrainingGuide::current();
    // Training moves on to the serve lesson once its ball count has run down to zero.
    if (guide && GameRule::isTraining() && BounceState::tranningNum <= 0) {
        guide->StopLastStep();
        guide->StartCurrentStep(TrainingGuide::TranningStep::step3_Serve_ThrowTennis);
    }
    // Set before the first wait, or the next update would stop this routine and start it afresh.
    TennisState::SetCurrentState(TENNIS_STATE_NULL);
    InitializeTennis();
    GameControl::Tennis->setPosition({0, 10, 30});
    standAtServePositions();

    if (server().isPlayer()) {
        if (PlayerAnimationControl::currentPlayerState != FORM_IDLE_TO_BOUNCE) {
            PlayerAnimationController::PlayPlayerAnimation(FORM_IDLE_TO_BOUNCE);
        }
        AIPlayerAnimationController::StopAllAIAnimation();
        co_await GameSeconds{0.5f};
        TennisState::SetCurrentState(TENNIS_STATE_PLAYER_HAS_NOT_SERVE);
        GameControl::SetTennisIsRunningToAIPlayer();
    } else {
        PlayerAnimationController::StopAllPlayerAnimation();
        AIPlayerAnimationController::PlayAIAnimation(FORM_IDLE_TO_SERVEIDLE);
        co_await GameSeconds{0.7f};
        TennisState::SetCurrentState(TENNIS_STATE_AIPLAYER_HAS_NOT_SERVE);
        GameControl::SetTennisIsRunningToPlayer();
    }
    MainCamera::main_carema_state = MainCamera::CAMERA_STATE_START_FOLLOW_PLAYER;
    // Input is switched on last, after the wait, so if it was off, a touch during the pause cannot
    // start the serve.
    inputEnable = true;
}

void GameLogic::standAtServePositions() {
    // One number picks both marks, so the two tables must keep the same order and cover all serve
    // places.
    const auto place = static_cast<std::size_t>(GameRule::serve_place);
    player->setPosition(kPlayerServePositions[place]);
    AIplayer->setPosition(kOpponentServePositions[place]);
    for (Side* side : kBothSides) {
        side->body->setEulerAngles({0, side == &server() ? side->tuning.serveAngle : side->tuning.resetAngle, 0});
    }
}

void GameLogic::InitializeTennis() {
    for (Side* side : kBothSides) {
        // The ball in play is put away below, so the one the server holds is what is seen.
        side->handBall->setActive(side == &server());
    }
    TennisScript::putAway();
    PhysicsCalculate::tennisMaterialBounce = GameControl::Tennis->bounciness;
}

Routine GameLogic::Player_startThrowTennis(float time) {
    return toss(playerSide, Player_serveUpVelocity, time);
}

Routine GameLogic::AI_startThrowTennis(float time) {
    return toss(opponentSide, AI_serveUpVelocity, time);
}

void GameLogic::SetTennisTrailRenderer(Vec3 tennisVelocity, bool isHit, bool isAI) {
    const float speed = PhysicsCalculate::GetKMperHour(glm::length(tennisVelocity));
    TennisScript::currentTennisSpeed = speed;
    MatchDisplay* display = MatchDisplay::current();
    if (display && !isHit && std::abs(tennisVelocity.z) > 1) display->ShowTennisSpeed();
    TennisScript::tr->material = deservesHotTrail(speed, isHit, isAI) ? highSpeedMaterial : lowSpeedMaterial;
}

}  // namespace tennis
