#include "match/physics/tennis_hit_force.h"

#include "match/physics/ball_state.h"
#include "match/physics/hit_points.h"

namespace tennis {
namespace {

using enum Contestant;

HitPointFinder finderFor(const Side& receiver, Vec3 tennisVelocity) {
    return {receiver, BallState::staticBallBody->position(), tennisVelocity};
}

Vec3 adopt(Side& receiver, const HitPoint& found) {
    if (found.method != HitMethod::NULL_) receiver.hitMethod = found.method;
    return found.position;
}

}  // namespace

Vec3 TennisHitForce::PlayerSimulateTheTennisAntimissileWithoutLossingEnergy(const Impact& ball, float angle) {
    return RacketFace(PLAYER, angle).mirroredRebound(ball, 1);
}

Vec3 TennisHitForce::PlayerSimulateTheTennisAntimissileWithLossingEnergy(const Impact& ball, float angle,
                                                                         float remainRadio) {
    return RacketFace(PLAYER, angle).mirroredRebound(ball, remainRadio);
}

Vec3 TennisHitForce::PlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(const Impact& ball,
                                                                                               float angle,
                                                                                               float remainRadio) {
    return RacketFace(PLAYER, angle).straightRebound(ball, remainRadio);
}

Vec3 TennisHitForce::AIPlayerSimulateTheTennisAntimissileWithoutLossEnergy(const Impact& ball, float angle) {
    return RacketFace(AI_PLAYER, angle).mirroredRebound(ball, 1);
}

Vec3 TennisHitForce::AIPlayerSimulateTheTennisAntimissileWithLossingEnergy(const Impact& ball, float angle,
                                                                           float remainRadio) {
    return RacketFace(AI_PLAYER, angle).mirroredRebound(ball, remainRadio);
}

Vec3 TennisHitForce::AIPlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(const Impact& ball,
                                                                                                 float angle,
                                                                                                 float remainRadio) {
    return RacketFace(AI_PLAYER, angle).straightRebound(ball, remainRadio);
}

Vec3 TennisHitForce::GetTheSupportForceFromPlayerHitForce(Vec3 hitForce, float angle, float remainRadio) {
    return RacketFace(PLAYER, angle).supportForce(hitForce, remainRadio);
}

Vec3 TennisHitForce::PlayerCalculateTheTorque(Vec3 force, float angle, float radius) {
    return RacketFace(PLAYER, angle).torque(force, radius);
}

Vec3 TennisHitForce::GetTheSupportForceFromAIPlayerHitForce(Vec3 hitForce, float angle, float remainRadio) {
    return RacketFace(AI_PLAYER, angle).supportForce(hitForce, remainRadio);
}

Vec3 TennisHitForce::AIPlayerCalculateTheTorque(Vec3 force, float angle, float radius) {
    return RacketFace(AI_PLAYER, angle).torque(force, radius);
}

Vec3 TennisHitForce::GetPlayerHighPressureHighAndLow(Vec3 tennisVelocity) {
    return adopt(playerSide, finderFor(playerSide, tennisVelocity).smash());
}

Vec3 TennisHitForce::GetPlayerBlockStandPosition(Vec3 tennisVelocity) {
    return adopt(playerSide, finderFor(playerSide, tennisVelocity).block());
}

Vec3 TennisHitForce::GetPlayerVolleyStandPosition(Vec3 tennisVelocity, Vec3 tennisPosition) {
    return HitPointFinder(playerSide, tennisPosition, tennisVelocity).volley();
}

Vec3 TennisHitForce::GetAIPlayerHighPressureHighAndLow(Vec3 tennisVelocity) {
    return adopt(opponentSide, finderFor(opponentSide, tennisVelocity).smash());
}

Vec3 TennisHitForce::GetAIPlayerBlockStandPosition(Vec3 tennisVelocity) {
    return adopt(opponentSide, finderFor(opponentSide, tennisVelocity).block());
}

Vec3 TennisHitForce::GetAIPlayerVolleyStandPosition(Vec3 tennisVelocity, Vec3 tennisPosition) {
    return HitPointFinder(opponentSide, tennisPosition, tennisVelocity).volley();
}

Vec3 TennisHitForce::GetPlayerOrAIafterLandStandPosition(Vec3 tennisVelocity, Vec3 currentPosition, bool isPlayer) {
    const HitPoint found =
        HitPointFinder(isPlayer ? playerSide : opponentSide, currentPosition, tennisVelocity).afterLand();
    if (found.afterFall) isAfterFall = true;
    return found.position;
}

}  // namespace tennis
