#pragma once

#include "engine/base/math.h"
#include "match/physics/stroke_kinds.h"

namespace tennis {

class RigidBody;

// Turns the player's swipe into a kind of stroke and a point on the opponent's half.
// Angles are degrees. A heading is measured from -z and is negative towards larger x, the player's left.
class ShotAiming {
public:
    static constexpr float lowestHitHifh = 1.8f;       // a serve met below this height is a weak one
    static constexpr float kShortestSwipePixels = 10;  // anything shorter has no direction

    // The chances of missing with the widest cross-court strokes, the next widest, and the widest down the line.
    static constexpr float p_theoratical_out = 0.02f;
    static constexpr float p_theoratical_out_middle = 0.05f;
    static constexpr float p_theoratical_out_edge = 0.1f;

    static inline Vec3 longestPosition{0};  // where the player's stroke is meant to land

    static TennisFlyPattern GetTennisFlyPattern();
    static Vec3 serveTarget(Vec3 tennisPosition, Vec3 destination);
    static Vec3 rallyTarget(TennisFlyPattern kind, Vec3 tennisPosition);

    static float GetTheAngleWithNegative(Vec3 from1, Vec3 to);  // seen from above
    static float GetTheAngleWithVector2Negative(Vec2 from, Vec2 to);
    // Spreads the swipe's angles over the fan from left to right, measured from the middle.
    static float GetTheAngleByFingerDirection(Vec3 fingerDirection, Vec3 tennisPosition, Vec3 leftMaxPosition,
                                              Vec3 middlePosition, Vec3 rightMaxPositions, float leftMaxFingerDirection,
                                              float rightMaxFingerDirection);

    // Targets lie on a circle about the middle of the service line: the wider, the shorter.
    static Vec3 NewGetTheInsideTennisCourtDestination(float angleFinger, Vec3 tennisPosition, Vec3 leftPosition,
                                                      Vec3 middlePosition, Vec3 rightPosition);
    static Vec3 NewGetTheInsideTennisCourtDestinationForBlock(float angleFinger, Vec3 tennisPosition, Vec3 leftPosition,
                                                              Vec3 middlePosition, Vec3 rightPosition);
    // Down the line or across the court. The widest strokes go out now and then.
    static Vec3 New2GetTheInsideTennisCourtDestination(Vec3 fingerDirection, Vec3 tennisPosition);
    static Vec3 NewGetTheInsideTennisCourtDestinationForBackspin(Vec3 fingerDirection, Vec3 tennisPosition);

    // A long swipe carries the target further, a short one brings it in. Lengths are inches.
    static Vec3 GetZHENGPAILandPositinFromFingerDirection(Vec3 target, Vec3 tennisPosition, float fingerTouchLength);
    static Vec3 GetTopspinLandPositinFromFingerDirection(Vec3 target, Vec3 tennisPosition, float fingerTouchLength);
    static Vec3 GetBackspinLandPositinFromFingerDirection(Vec3 target, Vec3 tennisPosition, float fingerTouchLength);
    static Vec3 GetZHENGPAIserveLandPositinFromFingerDirection(Vec3 destination, Vec3 tennisPosition,
                                                               float fingerTouchLength);
    static Vec3 GetBackspinServeLandPositinFromFingerDirection(Vec3 destination, Vec3 tennisPosition,
                                                               float fingerTouchLength);

    // The opponent's serve: its launch velocity, and the force that gives it within `time`.
    static Vec3 getTheSpeed(Vec3 srcPosition, Vec3 desPosition, TennisFlyPattern speedDegree);
    static Vec3 getForceToArriveDes(const RigidBody& ball, Vec3 destination, TennisFlyPattern speedDegree, float time);
    static Vec3 getForceFromVelocity(const RigidBody& body, float time);
};

}  // namespace tennis
