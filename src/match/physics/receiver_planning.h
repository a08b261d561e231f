#pragma once

#include "match/players/side.h"

namespace tennis {

// After every stroke, decides where and with which stroke the other side will meet the ball.
class ReceiverPlanning {
public:
    static inline bool isAfterFall = false;  // the planned stroke meets a ball that is dropping or low

    // Gives the hit point, on the ground, and sets the receiver's hit method and stand area.
    static Vec3 planReturn(Side& receiver, Vec3 velocity, Vec3 currentPosition);
    static void setStandArea(Side& side);

    // The landing point, or else the velocity at it.
    static Vec3 GetLandPositionWithVelocity(Vec3 velocity, Vec3 currentPosition, bool getLandPosition);
    static Vec3 GetLandPositionOrLandVelocityWithForce(Vec3 Force, float mass, float time, Vec3 currentPosition,
                                                       bool getLandPosition) {
        return GetLandPositionWithVelocity(Force * time / mass, currentPosition, getLandPosition);
    }
};

}  // namespace tennis
