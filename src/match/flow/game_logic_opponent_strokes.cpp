/*
 * Plays the opponent's serve and rally strokes and sets the player moving to meet them. For a
 * rally stroke AI_DoHitTennisToPlayer waits for the ball to arrive, then playOpponentStroke
 * settles the spin, swings, corrects the flight and applies the result to the ball. One Launch
 * gathers the changes of a stroke, and a missed swing returns before apply(). The racket angle and
 * velocity come back through static members of TennisHitForce, so they have to be read after the
 * calculation and before the next one. A stroke that launches the ball also starts
 * WaitPlayerActionTime, which holds the player back for a reaction time.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "match/flow/game_control.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_logic.h"
#include "match/flow/game_rule.h"
#include "match/flow/launch.h"
#include "match/physics/ballistics.h"
#include "match/physics/ground_collision_plane001.h"
#include "match/physics/physics_calculate.h"
#include "match/physics/tennis_hit_force.h"
#include "match/physics/tennis_script.h"
#include "match/physics/tennis_state.h"
#include "match/players/ai_player_difficulty.h"
#include "match/players/ai_player_move.h"
#include "match/players/player_move.h"
#include "ui_toolkit/audio_controller.h"

namespace tennis {
namespace {

using enum TennisFlyPattern;
using enum TennisState::state;

// Positive because the opponent hits towards positive z; the limit for the player's strokes is
// negative.
constexpr float kLargestZVelocity = 37;  // m/s
constexpr Vec3 kTrainingTarget = TennisSpace::middleSecondBottom + Vec3(0, 0, 3.5f);

// What is left of the chosen spin once the way of meeting the ball has had its say.
TennisFlyPattern playableKind(TennisFlyPattern chosen) {
    const HitMethod method = TennisScript::AIplayerCurrentHitMethod;
    // Tested first, so a left-hand volley is backspin whatever was chosen. After that a block or
    // smash is always flat, while a volley loses only topspin: a backspin volley stays backspin.
    if (AIPlayerMove::AIplayerCurrentRunMode == RunMode::LEFT_HAND_VOLLEY) return HIT_BACKSPIN;
    if (method == HitMethod::BLOCK || isSmash(method)) return HIT_ZHENGPAI;
    return method == HitMethod::VOLLEY && chosen == HIT_TOPSPIN ? HIT_ZHENGPAI : chosen;
}

// False for a miss.
bool swing(Launch& launch, TennisFlyPattern kind, Vec3 target) {
    TennisHitForce::GetAIPlayerRacketVelocityAndAngle(target, launch.impact(), kind, kRacketMass);
    const float angle = TennisHitForce::AIPlayerRacketAngle;
    const Vec3 velocity = TennisHitForce::AIPlayerRacketHitVelocity;
    logInfo("racketAngle:{}", angle);
    logInfo("racketVelocity:({:.2f}, {:.2f}, {:.2f})", velocity.x, velocity.y, velocity.z);

    // A volley has to meet the ball before it bounces, so a bounce already registered on the
    // opponent's side turns the swing into a miss.
    const bool volleyCameTooLate =
        TennisScript::AIplayerCurrentHitMethod == HitMethod::VOLLEY && GroundCollisionPlane001::CollisionAIPlayerSide;
    if (!TennisHitForce::isHit(angle) || volleyCameTooLate) return false;
    const RacketFace face(Contestant::AI_PLAYER, angle);
    launch.addRebound(face);
    launch.addSwing(face, velocity);
    return true;
}

void correctLanding(Launch& launch, Vec3 target) {
    // Has to follow swing(), because it corrects the velocity which that left in the launch. The
    // missing ground distance divided by the flight time is the change of velocity needed, and
    // dividing by ball.time spreads it over the impact. A ball landing 2 m short after 1 s needs 2
    // m/s more; with a ball.time of 0.02 s that adds 100.
    const Impact& ball = launch.impact();
    const Vec3 landing = TennisHitForce::GetLandPositionWithVelocity(launch.velocity(), ball.position, true);
    const float flightTime =
        Arc{ball.position.y, launch.velocity().y, PhysicsCalculate::gravityBeforeNet()}.timeToLand();
    // A flight time of zero or less would make the push infinite or reverse it, so the swing then
    // stays uncorrected.
    if (flightTime > 0) launch.addForce(onGround(target - landing) / flightTime / ball.time);
}

void clearTheNet(Launch& launch, Vec3 target) {
    // Smashes, training strokes and strokes from the close-net block area keep the velocity they
    // already have.
    if (isSmash(TennisScript::AIplayerCurrentHitMethod) || GameRule::isTraining()) return;
    if (TennisSpace::AIplayerCurrentStandPosition == StandArea::CLOSE_NET_USE_BLOCK) return;
    Vec3 planned = PhysicsCalculate::AIplayerDecideThePastNetHigh(launch.impact().position, target, launch.velocity());
    planned.z = std::min(planned.z, GameLogic::AI_largestZSpeed);
    launch.follow(planned);
}

}  // namespace

Routine GameLogic::AI_startHitTennis(float time, float deltaTime) {
    ++GameInning::firstServeSum_AI;
    ++GameInning::firstServeSuccess_AI;  // a fault takes it back
    if (time > 0) co_await GameSeconds{time};

    // With HIT_FAQIU0 the ball gets no launch and the player no hit point; the direction flag,
    // trail time and sound below are still handled.
    if (const TennisFlyPattern kind = AIPlayerDifficulty::GetAIServeHitMethod(); kind != HIT_FAQIU0) {
        RigidBody& ball = *GameControl::Tennis;
        Launch launch(ball, deltaTime);
        launch.addForce(
            TennisHitForce::getForceToArriveDes(ball, AIPlayerDifficulty::GetAIPlayerServePlace(), kind, deltaTime));
        launch.apply();
        TennisState::SetCurrentState(TENNIS_STATE_AIPLAYER_HAS_SERVE);
        const Vec3 hitPoint =
            TennisHitForce::GetPlayerBestStandPositionAndSetHitMethod(launch.velocity(), ball.position());
        startRoutine(WaitPlayerActionTime(hitPoint, launch.velocity(), false));
    }
    AI_ServeAndHitTennisDoTheSameThing();
    TennisScript::setTrailTime(TennisScript::trTime);
    AudioController::playIfPresent(AudioName::HitTennis);
}

Routine GameLogic::AI_DoHitTennisToPlayer(float deltaTime) {
    logInfo("**********************AI_DoHitTennisToPlayer*************************");
    // A stroke that waits for the ball has one swing at it. Any other stroke is started again on the next tick while
    // the ball stays within reach, so a swing that missed is tried once more.
    const float toGo = GameControl::Tennis->position().z - AIPlayerMove::AIPlayerRunToDestination.z;
    // The ball comes to the opponent with falling z, so a positive toGo is distance still to
    // cover: a ball at -8 and a destination at -11 leave 3.
    if (toGo > 0 && !isBlockOrVolley(TennisScript::AIplayerCurrentHitMethod) && !GameRule::isTraining()) {
        canAIHitTennis = false;
        co_await GameSeconds{std::abs(timeToCover(toGo, GameControl::Tennis->velocity.z))};
        // Things can change during the wait. A ball already on its way to the player, or moving
        // towards positive z, is no longer the opponent's to hit.
        if (GameControl::tennisRunningToPlayer || GameControl::Tennis->velocity.z > 0) co_return;
    }
    if (!GameControl::gameOver) playOpponentStroke(deltaTime);
}

void GameLogic::playOpponentStroke(float deltaTime) {
    // Written back as well as passed on, so that AIPlayerMove, TennisScript and the choice of
    // target all work with the same kind.
    const TennisFlyPattern kind = AIPlayerMove::AIplayerHitMethod = playableKind(AIPlayerMove::AIplayerHitMethod);
    TennisScript::SetCurrentHitMethod(kind);
    Launch launch(*GameControl::Tennis, deltaTime);
    const Vec3 target = GameRule::isTraining() ? kTrainingTarget
                                               : AIPlayerDifficulty::GetAIPlayerLandPositionDepandHitMethod(
                                                     kind, launch.impact().velocity);
    if (!swing(launch, kind, target)) return;
    correctLanding(launch, target);
    clearTheNet(launch, target);
    const Vec3 unlimited = launch.velocity();  // what the receiver reads from the swing
    // Comes after the net correction, which replaces the velocity and could otherwise undo the
    // limit.
    launch.limit(target, kLargestZVelocity);
    launch.apply();
    TennisState::SetCurrentState(TENNIS_STATE_IS_RUNNING_TO_ME);

    const Vec3 hitPoint =
        TennisHitForce::GetPlayerBestStandPositionAndSetHitMethod(unlimited, launch.impact().position);
    startRoutine(WaitPlayerActionTime(hitPoint, launch.velocity(), true));
    startRoutine(AI_WaitFinishHitAnimation(hitPoint));
    AI_ServeAndHitTennisDoTheSameThing();
    // Set once more, so that the player's serve is no longer the previous state either.
    TennisState::SetCurrentState(TENNIS_STATE_IS_RUNNING_TO_ME);
    AudioController::playIfPresent(AudioName::HitTennis);
}

void GameLogic::AI_ServeAndHitTennisDoTheSameThing() {
    GameControl::SetTennisIsRunningToPlayer();
}

Routine GameLogic::WaitPlayerActionTime(Vec3 hitBestPositin, Vec3 lastVelocity, bool isHit) {
    SetTennisTrailRenderer(lastVelocity, isHit, true);
    // The wait is 0 after a block, and the player then starts at once. The match can end during a
    // wait, so gameOver is tested after it.
    if (const float wait = reactionTime(opponentSide, isHit); wait > 0) co_await GameSeconds{wait};
    if (!GameControl::gameOver)
        PlayerMove::NewRunToTheBestPlaceToHitTennis(player->position(), hitBestPositin, lastVelocity);
}

Routine GameLogic::AI_WaitFinishHitAnimation(Vec3 playerBestHitPosition) {
    // Not a coroutine itself: it hands on the routine that recoverAfterSwing creates, for
    // startRoutine to run.
    return recoverAfterSwing(opponentSide, playerBestHitPosition);
}

}  // namespace tennis
