#pragma once

#include "match/physics/racket_model.h"
#include "match/physics/receiver_planning.h"
#include "match/physics/shot_aiming.h"

namespace tennis {

// Everything that is worked out for a stroke: where it is aimed, how the racket sends it there, and where the receiver
// will meet it. It also offers each side's single steps, which RacketFace and HitPointFinder do for both.
class TennisHitForce : public ShotAiming, public RacketModel, public ReceiverPlanning {
public:
    // The force of the rebound off a face at `angle`.
    static Vec3 PlayerSimulateTheTennisAntimissileWithoutLossingEnergy(const Impact& ball, float angle);
    static Vec3 PlayerSimulateTheTennisAntimissileWithLossingEnergy(const Impact& ball, float angle, float remainRadio);
    static Vec3 PlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(const Impact& ball,
                                                                                          float angle,
                                                                                          float remainRadio);
    static Vec3 AIPlayerSimulateTheTennisAntimissileWithoutLossEnergy(const Impact& ball, float angle);
    static Vec3 AIPlayerSimulateTheTennisAntimissileWithLossingEnergy(const Impact& ball, float angle,
                                                                      float remainRadio);
    static Vec3 AIPlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(const Impact& ball,
                                                                                            float angle,
                                                                                            float remainRadio);

    static Vec3 GetTheSupportForceFromPlayerHitForce(Vec3 hitForce, float angle, float remainRadio);
    static Vec3 PlayerCalculateTheTorque(Vec3 force, float angle, float radius);
    static Vec3 GetTheSupportForceFromAIPlayerHitForce(Vec3 hitForce, float angle, float remainRadio);
    static Vec3 AIPlayerCalculateTheTorque(Vec3 force, float angle, float radius);

    // Hit points, or the zero vector. A smash or a block that can be reached becomes the side's hit method.
    static Vec3 GetPlayerHighPressureHighAndLow(Vec3 tennisVelocity);
    static Vec3 GetPlayerBlockStandPosition(Vec3 tennisVelocity);
    static Vec3 GetPlayerVolleyStandPosition(Vec3 tennisVelocity, Vec3 tennisPosition);
    static Vec3 GetAIPlayerHighPressureHighAndLow(Vec3 tennisVelocity);
    static Vec3 GetAIPlayerBlockStandPosition(Vec3 tennisVelocity);
    static Vec3 GetAIPlayerVolleyStandPosition(Vec3 tennisVelocity, Vec3 tennisPosition);
    static Vec3 GetPlayerOrAIafterLandStandPosition(Vec3 tennisVelocity, Vec3 currentPosition, bool isPlayer);

    static void SetPlayerStandArea() { setStandArea(playerSide); }
    static void SetAIPlayerStandArea() { setStandArea(opponentSide); }
    static Vec3 GetPlayerBestStandPositionAndSetHitMethod(Vec3 tennisVelocity, Vec3 currentPosition) {
        return planReturn(playerSide, tennisVelocity, currentPosition);
    }
    static Vec3 GetAIPlayerBestStandPositionAndSetHitMethod(Vec3 tennisVelocity, Vec3 currentPosition) {
        return planReturn(opponentSide, tennisVelocity, currentPosition);
    }
};

}  // namespace tennis
