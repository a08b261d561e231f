#pragma once

#include "match/players/side.h"

// The sums behind a character's runs. They change nothing.
namespace tennis {

struct StrokeRun {
    RunMode mode;
    Vec3 standPoint;
};

// The stroke for the side's hit method, and where to stand for it.
StrokeRun chooseStroke(const Side& side, Vec3 start, Vec3 hitPoint, Vec3 tennisVelocity);
// Blocks and ground strokes have a sliced form with the same hand; other modes stay as they are.
RunMode slicedForm(RunMode mode);

struct Gait {
    MoveState state;
    Vec3 velocity;
    float aroundAngle = 0;
};

// How to cover `way`, which lies on the ground: forwards, backwards, with side steps or with the body turned.
Gait chooseGait(const Side& side, Vec3 way);

struct Recovery {
    Vec3 destination;
    StandArea area;
};

// Where to wait for the reply to one's own stroke.
Recovery chooseRecovery(const Side& side, Vec3 from, Vec3 rivalHitPoint);

// Seconds until the ball is level with the side's destination.
float timeUntilBallArrives(const Side& side);

}  // namespace tennis
