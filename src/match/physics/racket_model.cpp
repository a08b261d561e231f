/*
 * Decides, for one side at a time, whether its next hit succeeds, at what face angle and with what
 * swing. The stroke picks a formula from RacketAngles, and then the net's sag and the situation
 * adjust the result. Only an angle that passes isHit goes on to RacketFace, which solves for the
 * swing. Results stay in static fields that are cleared at the start of each call. The opponent's
 * chance of missing a serve reads the player's angle, so that has to be set first.
 */
#include "match/physics/racket_model.h"

#include <array>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "match/flow/game_rule.h"
#include "match/flow/gesture.h"
#include "match/physics/physics_calculate.h"
#include "match/physics/receiver_planning.h"
#include "match/physics/shot_aiming.h"
#include "match/physics/tennis_state.h"
#include "match/players/ai_player_difficulty.h"

namespace tennis {
namespace {

using enum TennisFlyPattern;

constexpr float kTrainingServeAngle = 92;
constexpr float kTrainingDriveAngle = 85;

struct MissBand {
    float above;  // m/s
    int missesInTen;
};
// Searched in order, so the speeds must fall from row to row. A ball at 36 m/s skips the rows for
// 40 and 37, stops at 35 and is missed when the draw is below 7. At 30 or less no row applies.
constexpr std::array<MissBand, 5> kMissBands{{{40, 10}, {37, 9}, {35, 7}, {33, 5}, {30, 2}}};

bool isRallyPattern(TennisFlyPattern kind) {
    return kind == HIT_ZHENGPAI || kind == HIT_TOUCH_NO_MOVE || kind == HIT_TOPSPIN || kind == HIT_BACKSPIN;
}

float groundStrokeAngle(const Side& side, TennisFlyPattern kind, Vec3 ball, Vec3 target) {
    if (kind == HIT_BACKSPIN) return RacketAngles::BackspinSetAngle(ball, target);
    // The slice is tested before this, so in training it still gets a computed angle, while the
    // player's other ground strokes use the fixed one.
    if (side.isPlayer() && GameRule::isTraining()) return kTrainingDriveAngle;
    if (kind == HIT_TOPSPIN) return RacketAngles::TopspinSetAngle(ball, target);
    // The opponent has no finger to read, so a fixed vector about 141 long is measured against the
    // shortest swipe instead.
    const Vec3 swipe = side.isPlayer() ? Gesture::finger_para.direction : Vec3(100, 0, 100);
    return RacketAngles::ZhengPaiSetAngle(ball, target, side.position(), swipe, side.isPlayer());
}

float netSagAllowance(Vec3 ball, Vec3 target) {
    const float offCentre = std::abs(PhysicsCalculate::netCrossingX(ball, target) - TennisSpace::kCentreX);
    // Crossing the net at half of that length from the centre takes off half of subAngleNet, which
    // is 0.1 degrees at its starting value. Crossing at the centre takes off nothing.
    return RacketModel::subAngleNet * offCentre / TennisSpace::lengthBetweenHighAndLow;
}

float blockAngle(const Side& side, Vec3 ball) {
    // The difficulty setting touches only the opponent, while a left-handed block takes 1.5
    // degrees from either side.
    const float weakness = side.isPlayer() ? 0 : AIPlayerDifficulty::netAttackDegree;
    return RacketAngles::BlockSetAngle(ball) - weakness - (side.run.mode == RunMode::LEFT_HAND_BLOCK ? 1.5f : 0);
}

float serveAngle(TennisFlyPattern kind, const Impact& ball) {
    // Called even in training, where the angle is then replaced, because the call also sets
    // Gesture::bestHitTime.
    const float angle = kind == HIT_SERVE_ZHENGPAI ? RacketAngles::ServeZhengpaiSetAngle(ball.position, ball.velocity)
                                                   : RacketAngles::ServeBackspinSetAngle(ball.position, ball.velocity);
    return GameRule::isTraining() ? kTrainingServeAngle : angle;
}

float levelNetAngle(const Side& side, TennisFlyPattern kind, const Impact& ball, Vec3 target) {
    // The hit method is asked before the pattern, so a block, volley or smash keeps its own
    // formula whatever pattern comes with it. The 0 for a pattern that fits nothing here counts as
    // a miss.
    if (side.hitMethod == HitMethod::BLOCK) return blockAngle(side, ball.position);
    if (side.hitMethod == HitMethod::VOLLEY) return RacketAngles::VolleySetAngle(ball.position, target);
    if (isSmash(side.hitMethod)) return RacketAngles::HighPressureSetRacketAgle(ball.position, side.position(), kind);
    if (side.isPlayer() && isPlayerServe(kind)) return serveAngle(kind, ball);
    if (!isRallyPattern(kind)) return 0;
    return groundStrokeAngle(side, kind, ball.position, target);
}

// The player allows for the sag with every rally stroke, the opponent only with the strokes that its spin shapes.
bool allowsForSag(const Side& side, TennisFlyPattern kind) {
    if (!isRallyPattern(kind)) return false;
    return side.isPlayer() || !(isBlockOrVolley(side.hitMethod) || isSmash(side.hitMethod));
}

float faceAngle(const Side& side, TennisFlyPattern kind, const Impact& ball, Vec3 target) {
    const float angle = levelNetAngle(side, kind, ball, target);
    return allowsForSag(side, kind) ? angle - netSagAllowance(ball.position, target) : angle;
}

float situationAdjustment(TennisFlyPattern kind) {
    const float forScreen = isPlayerServe(kind) ? AIPlayerDifficulty::racketSubServeDegreeAdd
                                                : AIPlayerDifficulty::racketSubNotServeDegreeAdd;
    // ReceiverPlanning::planReturn sets this flag, and a ball that is dropping or low then opens
    // the face by 3 degrees.
    return forScreen - (ReceiverPlanning::isAfterFall ? 3 : 0);
}

bool opponentMissesServe(float ballSpeed) {
    rng::reseedFromClock();
    const float offBest = std::abs(RacketAngles::serveBestAngle - RacketModel::playerRacketAngle);
    // Floats near 98 lie further apart than this epsilon, so only an angle of exactly
    // serveBestAngle passes. Any other serve must be faster than 39.5 m/s to have a chance of
    // beating the opponent.
    if (offBest < std::numeric_limits<float>::epsilon()) return rng::range(0, 3) == 0;
    return ballSpeed > 39.5f && rng::range(0, 5) == 0;
}

bool opponentMissesStroke(float ballSpeed) {
    logInfo("tenniSpeed:{}", ballSpeed);
    for (const MissBand& band : kMissBands) {
        if (ballSpeed > band.above) return rng::range(0, 10) < band.missesInTen;
    }
    return false;
}

}  // namespace

void RacketModel::GetPlayerRacketVelocityAndAngle(const Impact& ball, TennisFlyPattern hitMethod, float racketMass,
                                                  Vec3 destination) {
    // This is a reference, so every assignment to it also changes the shared longestPosition.
    Vec3& target = ShotAiming::longestPosition;
    target = playerRacketHitVelocity = Vec3(0);
    playerRacketAngle = 0;
    const bool serve = isPlayerServe(hitMethod);
    // A serve goes on whatever the hit method is. A rally stroke without one stops here, and the
    // zeros set above read as no hit.
    if (!serve && playerSide.hitMethod == HitMethod::NULL_) return;

    target =
        serve ? ShotAiming::serveTarget(ball.position, destination) : ShotAiming::rallyTarget(hitMethod, ball.position);
    playerRacketAngle = faceAngle(playerSide, hitMethod, ball, target);
    // This test has to come before the adjustments, which could otherwise lift a 0 past 1 and turn
    // a miss into a hit.
    if (!isHit(playerRacketAngle)) return;

    playerRacketAngle += situationAdjustment(hitMethod);
    if (TennisState::isOrJustWas(TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE)) playerRacketAngle -= 1.5f;
    // A pattern without a case keeps its angle but gets no swing.
    switch (hitMethod) {
        case HIT_SERVE_ZHENGPAI: return PlayerServeZhengPaiSetRacketVelocity(ball, racketMass, target);
        case HIT_SERVE_BACKSPIN: return PlayerServeBackspinSetRacketVelocity(ball, racketMass, target);
        case HIT_ZHENGPAI:
        case HIT_TOUCH_NO_MOVE: return PlayerZhengPaiSetRacketVelocity(ball, racketMass, target);
        case HIT_TOPSPIN: return PlayerTopspinSetRacketVelocity(ball, racketMass, target);
        case HIT_BACKSPIN: return PlayerBackspinSetRacketVelocity(ball, racketMass, target);
        default: return;
    }
}

void RacketModel::GetAIPlayerRacketVelocityAndAngle(Vec3 landPosition, const Impact& ball, TennisFlyPattern hitMethod,
                                                    float AIRacketMass) {
    AIPlayerRacketHitVelocity = Vec3(0);
    AIPlayerRacketAngle = 0;
    if (opponentSide.hitMethod == HitMethod::NULL_) return;

    const bool returnsServe = TennisState::isOrJustWas(TennisState::TENNIS_STATE_PLAYER_HAS_SERVE);
    const float ballSpeed = glm::length(ball.velocity);
    // The miss is drawn before any angle is worked out, so the zeros set above stand as the
    // result.
    if (returnsServe ? opponentMissesServe(ballSpeed) : opponentMissesStroke(ballSpeed)) return;
    AIPlayerRacketAngle = faceAngle(opponentSide, hitMethod, ball, landPosition);
    if (!isHit(AIPlayerRacketAngle)) return;

    AIPlayerRacketAngle += situationAdjustment(hitMethod) - (returnsServe ? 1 : 0);
    if (hitMethod == HIT_BACKSPIN) {
        AIPlayerBackspinSetRacketVelocity(ball, AIRacketMass, landPosition);
    } else if (hitMethod == HIT_ZHENGPAI || hitMethod == HIT_TOPSPIN) {
        AIPlayerZHENGPAISetRacketVelocity(ball, AIRacketMass, landPosition);
    }
}

// Reads playerRacketAngle, which must be set by then. Topspin and the flat serve are aliases of
// this function, so a change here reaches them too.
void RacketModel::PlayerZhengPaiSetRacketVelocity(const Impact& ball, float racketMass, Vec3 target) {
    const RacketFace face(Contestant::PLAYER, playerRacketAngle);
    playerRacketHitVelocity = face.velocityToReach(target, ball, PhysicsCalculate::g, racketMass);
}

// The slice serve is an alias of this one. Its own gravity changes the flight time that
// velocityToReach solves for, and with it the swing.
void RacketModel::PlayerBackspinSetRacketVelocity(const Impact& ball, float racketMass, Vec3 target) {
    const RacketFace face(Contestant::PLAYER, playerRacketAngle);
    playerRacketHitVelocity = face.velocityToReach(target, ball, PhysicsCalculate::gravityWithBackspin(), racketMass);
}

void RacketModel::AIPlayerZHENGPAISetRacketVelocity(const Impact& ball, float racketMass, Vec3 target) {
    const RacketFace face(Contestant::AI_PLAYER, AIPlayerRacketAngle);
    AIPlayerRacketHitVelocity = face.velocityToReach(target, ball, PhysicsCalculate::g, racketMass);
}

void RacketModel::AIPlayerBackspinSetRacketVelocity(const Impact& ball, float racketMass, Vec3 target) {
    const RacketFace face(Contestant::AI_PLAYER, AIPlayerRacketAngle);
    AIPlayerRacketHitVelocity = face.velocityToReach(target, ball, PhysicsCalculate::gravityWithBackspin(), racketMass);
}

}  // namespace tennis
