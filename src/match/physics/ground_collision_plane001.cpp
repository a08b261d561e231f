/*
 * Judges the ball's contacts with the ground. onContact stores the point in the shared BounceState
 * and has ifShouldRestartServe try the rules in a fixed order: second bounce, serve fault, own
 * half, out. A lost point leaves its loser in GameRule::fail_Player and sets GAME_OVER for
 * GameState to act on, while a fault freezes play and schedules another serve. A contact that
 * breaks no rule slows the ball, records which half it hit and may trigger a training lesson.
 */
#include "match/physics/ground_collision_plane001.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "match/flow/game_control.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_rule.h"
#include "match/flow/match_display.h"
#include "match/flow/match_phase.h"
#include "match/flow/training_guide.h"
#include "match/physics/tennis_state.h"
#include "match/players/player_animation_control.h"
#include "ui_toolkit/audio_controller.h"

namespace tennis {
namespace {

using enum Contestant;
using enum TennisState::state;
using enum TennisState::playerServeState;
using Message = MatchDisplay::middleGUITextState;

constexpr float kFaultPauseSeconds = 1;
constexpr float kLandingMarkSeconds = 0.3f;

bool landedOnHalfOf(const Side& side) {
    return side.behind(BounceState::collisionPoint.z, TennisSpace::kNetZ) > 0;
}

void callAce() {
    // Relies on fail_Player being set for this point already, since only the loser's rival can
    // have served an ace.
    const Contestant server = rivalOf(GameRule::fail_Player);
    const auto serve = TennisState::serveStateOf(server);
    // The ball must still be running away from the server: towards the player for a serve by the
    // AI, and the other way for one by the player.
    const bool unreturned = GameControl::tennisRunningToPlayer == (server == AI_PLAYER);
    if (!unreturned || (serve != SERVE_STATE_NOT_FAIL && serve != SERVE_STATE_FINISH_SERVE)) return;
    ++GameInning::of(server).aces;
    MatchDisplay::announce(Message::ACE);
}

void callFault(Tally& server) {
    // Holds the count before this fault: 0 calls FAULT, 1 calls DOUBLE, and anything higher is
    // ignored.
    const int earlierFaults = GameRule::currentServeFailNum++;
    if (earlierFaults > 1) return;
    MatchDisplay::announce(earlierFaults == 0 ? Message::FAULT : Message::DOUBLE);
    AudioController::playIfPresent(AudioName::HitOut);
    --server.firstServeSuccess;
    // Only a first fault mutes the next score call. After a double fault the score is due again.
    if (earlierFaults == 0) {
        BounceState::isServeFail = true;
    } else {
        --server.firstServeSum;
    }
}

void noteServeSpeed(Contestant server) {
    if (TennisState::serveStateOf(server) != SERVE_STATE_FINISH_SERVE) return;
    float& fastest = GameInning::of(server).serveFastest;
    fastest = std::max(fastest, BallState::currentTennisSpeed);
}

// A good serve can become an ace until the next good bounce.
void ageServe(Contestant server) {
    // Read once, so that a serve moves one stage per bounce: FINISH_SERVE to NOT_FAIL on the first
    // good one, and to NULL on the next.
    const auto serve = TennisState::serveStateOf(server);
    if (serve == SERVE_STATE_NOT_FAIL) TennisState::setServeState(server, SERVE_STATE_NULL);
    if (serve == SERVE_STATE_FINISH_SERVE) TennisState::setServeState(server, SERVE_STATE_NOT_FAIL);
}

void brakeBall() {
    RigidBody& ball = *GameControl::Tennis;
    BounceState::collisionTennisVelocity = ball.velocity;
    const Braking braking = BounceState::braking.of(BallState::currentTennisFlyPattern);
    // Over one physics step and at a mass of 1, this force takes away the given share of the
    // speed: a topspin ball at 20 m/s along z keeps 13. The y share is 0, so braking leaves the
    // rebound's height alone.
    ball.addForce(-ball.velocity * Vec3(braking.alongX, 0, braking.alongZ) / clocks::kPhysicsStep);
}

void stepTraining(bool onOpponentHalf) {
    using enum TrainingGuide::TranningStep;
    const auto teach = [](TrainingGuide::TranningStep step) {
        if (TrainingGuide* guide = TrainingGuide::current()) guide->StartCurrentStep(step);
    };
    // A reference to GameData::trainingStep, so the increment below is kept there. The player's
    // half gives step 5 and then step 6; after both, a bounce on the opponent's half gives step 7.
    int& lessonsGiven = BounceState::tranningNum;
    if (onOpponentHalf) {
        if (lessonsGiven >= 2) teach(step7_Finish);
    } else if (lessonsGiven == 0 || lessonsGiven == 1) {
        teach(lessonsGiven == 0 ? step5_MoveUp : step6_MoveDown);
        ++lessonsGiven;
    }
}

}  // namespace

void GroundCollisionPlane001::onStart() {
    collisionPoint = Vec3(0);
    // Below the ground, and so out of sight until the first landing.
    if (tempShadow) tempShadow->setPosition({0, -1, 0});
}

void GroundCollisionPlane001::onContact(const Contact& contact) {
    // Once the point is decided, further bounces of the same ball must not be judged again.
    if (!collisionEnbale || GameControl::gameOver) return;
    collisionPoint = contact.point;
    AudioController::playIfPresent(AudioName::TennisLand);

    if (!ifShouldRestartServe()) {
        brakeBall();
        CollisionAIPlayerSide = landedOnHalfOf(opponentSide);
        CollisionPlayerSide = !CollisionAIPlayerSide;
        if (GameRule::isTraining()) stepTraining(CollisionAIPlayerSide);
    } else if (!GameControl::gameOver) {
        // A fault has frozen the play already, and does not end the point here.
        MatchPhase::SetGameState(MatchPhase::GAME_OVER);
    }
    showLandingMark();
}

bool GroundCollisionPlane001::ifShouldRestartServe() {
    if (TennisIsLandOneSideTwoTimes()) {
        callAce();
        return true;
    }
    if (ifServeFail()) {
        // Both serve states are cleared so that the dropped ball's next bounce is not taken for
        // another serve.
        TennisState::SetAIPlayerServeState(TennisState::AI_SERVE_STATE_NULL);
        TennisState::SetPlayerServeState(SERVE_STATE_NULL);
        return true;
    }
    // Comes after the fault check, so that faults set no record, and before ageServe, which ends
    // the FINISH_SERVE state that it needs.
    noteServeSpeed(PLAYER);
    noteServeSpeed(AI_PLAYER);
    // Own half is tested before out, so a ball that breaks both rules is charged to its striker
    // without the OUT call.
    if (TennisIsNotLandOppositeSide() || isTennisOut()) return true;
    ageServe(PLAYER);
    ageServe(AI_PLAYER);
    return false;
}

// A side loses when the ball has already bounced for it and now lands on its half again.
bool GroundCollisionPlane001::TennisIsLandOneSideTwoTimes() {
    for (const Side* side : {&opponentSide, &playerSide}) {
        if (!side->ballHasBounced || !landedOnHalfOf(*side)) continue;
        GameRule::fail_Player = side->tuning.who;
        return true;
    }
    return false;
}

bool GroundCollisionPlane001::ifServeFail() {
    // The AI is judged only if the player's serve was not at fault, so one contact starts at most
    // one restart routine.
    return judgeServe(PLAYER) || judgeServe(AI_PLAYER);
}

bool GroundCollisionPlane001::judgeServe(Contestant server) {
    const auto serve = TennisState::serveStateOf(server);
    if (serve == SERVE_STATE_FINISH_SERVE) {
        if (!TennisSpace::ifPlayerOrAIPlayerServeOut(collisionPoint)) {
            // A good serve wipes out an earlier fault, so the server's next point starts from zero
            // again.
            GameRule::currentServeFailNum = 0;
            return false;
        }
        callFault(GameInning::of(server));
    } else if (serve != SERVE_STATE_KEEPTHROWPOSE) {
        return false;
    } else if (server == PLAYER) {
        // A toss that is left to drop is no fault.
        PlayerAnimationController::PlayPlayerAnimation(AnimationState::FROM_THORWTENNIS_TO_IDLE);
        // Mutes the score call for the repeated toss; currentServeFailNum stays as it was.
        isServeFail = true;
    }
    startRoutine(delayServeFailReserve(kFaultPauseSeconds));
    return true;
}

bool GroundCollisionPlane001::TennisIsNotLandOppositeSide() {
    const auto loseIfOwnHalf = [](const Side& striker) {
        if (!landedOnHalfOf(striker)) return false;
        GameRule::fail_Player = striker.tuning.who;
        return true;
    };
    // The state tells who struck last. A ball running to the player came from the opponent, who
    // loses if it lands on the opponent's own half.
    switch (TennisState::currentState) {
        case TENNIS_STATE_AIPLAYER_HAS_SERVE:
        case TENNIS_STATE_IS_RUNNING_TO_ME:
        case TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE: return loseIfOwnHalf(opponentSide);
        case TENNIS_STATE_PLAYER_HAS_SERVE:
        case TENNIS_STATE_IS_RUNNING_TO_AI: return loseIfOwnHalf(playerSide);
        default: return false;
    }
}

bool GroundCollisionPlane001::isTennisOut() {
    if (!TennisSpace::ifPlayerOrAIPlayerHitOut(collisionPoint)) return false;
    GameRule::fail_Player = TennisState::currentState == TENNIS_STATE_IS_RUNNING_TO_AI ? PLAYER : AI_PLAYER;
    MatchDisplay::announce(Message::OUT);
    AudioController::playIfPresent(AudioName::Out);
    return true;
}

Routine GroundCollisionPlane001::delayServeFailReserve(float time) {
    // Play stops before the wait, and the new serve is set up only after it, which leaves time to
    // see the call.
    GameControl::gameOverSetPara();
    co_await GameSeconds{time};
    GameRule::ServeFailRestartServe();
}

void GroundCollisionPlane001::showLandingMark() {
    if (tempShadow) {
        const bool near = landedOnHalfOf(playerSide);
        tempShadow->setPosition({collisionPoint.x, near ? tempShadowPlayer_y : tempShadowAI_y, collisionPoint.z});
        tempShadow->setEulerAngles(near ? tempShadowPlayRotation : tempShadowAIRotation);
    }
    startRoutine(DestroyTempShadow(kLandingMarkSeconds));
}

Routine GroundCollisionPlane001::DestroyTempShadow(float time) {
    if (!tempShadow) co_return;
    co_await GameSeconds{time};
    // Sinks the mark under the ground instead of destroying it, because the next landing uses the
    // same object.
    tempShadow->setPosition({1, -3, 1});
}

}  // namespace tennis
