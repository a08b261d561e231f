#pragma once

#include "engine/base/math.h"
#include "engine/physics/rigid_body.h"
#include "match/physics/stroke_kinds.h"

namespace tennis {

// Predicts and plans the ball's flight: constant gravity, no drag, and the spin folded into the gravity.
class PhysicsCalculate {
public:
    // y = a z² + b z + c
    struct ParabolaEquationPara {
        float a = 0;
        float b = 0;
        float c = 0;
    };

    static constexpr float g = kGravity;
    static constexpr float gravityAcceleration = -g;
    static constexpr float bestHitTimeSeperate = 0.1f;  // a timing ratio up to this size is perfect

    static inline float tennisMaterialBounce = 1;
    static inline float groundMaterialBounce = 0;

    // For the flying ball. Backspin acts all the way, topspin only beyond the net.
    static float gravityWithBackspin();
    static float gravityBeforeNet();
    static float gravityAfterNet();

    static Vec3 PredictTennisLandPosition(Vec3 tennisPosition, Vec3 tennisSpeedVector);
    static Vec3 GetThePositionWithTimeAndVelocity(Vec3 speed, Vec3 currentPosition, float time);
    static Vec3 GetTennisAndGroundBounceVelocity(Vec3 tennisVelocity);
    static Vec3 turnVector3WithTheAngle(Vec3 vec, float angle, int whichPlane);  // 1, 2, 3: about x, y, z
    static ParabolaEquationPara CalculateParabolaEquation(Vec3 point1, Vec3 point2, Vec3 point3);
    static float GetKMperHour(float mps) { return mps * 3.6f; }

    static float netCrossingX(Vec3 tennisPosition, Vec3 landPosition);
    static float GetPassNetLowestHigh(float pass_net_x_position, TennisFlyPattern currentHitMethod);

    // Launch velocities from the ball, through a point above the net, to the target. Zero means that there is no plan.
    static Vec3 GetPlayerVelocityPassNetPositionAndReachDestination(Vec3 point1, Vec3 point2, Vec3 point3);
    static Vec3 GetAIPlayerVelocityPassNetPositionAndReachDestination(Vec3 point1, Vec3 point2, Vec3 point3);
    // These choose that point; `tennisVelocity` is what the racket alone would give.
    static Vec3 UseBestHitTimeToDecidePassNetHigh(float bestHitTime, Vec3 tennisPosition, Vec3 landPosition,
                                                  Vec3 tennisVelocity);
    static Vec3 AIplayerDecideThePastNetHigh(Vec3 tennisPosition, Vec3 landPosition, Vec3 tennisVelocity);

    // Rates the moment at which the swipe ends by where the ball is.
    static void SetPlayerBestHitTimeRadio();

    static Vec3 PlayerGetServePosition(float leftMaxAngle, float rightMaxAngle, Vec3 fingerDirection,
                                       Vec3 tennisPosition, Vec3 destination);
};

}  // namespace tennis
