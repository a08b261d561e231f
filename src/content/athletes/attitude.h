#pragma once

#include <vector>

#include "content/figures/pose.h"

namespace tennis {

// Metres in the figure's space, and degrees.
struct Trunk {
    Vec3 pelvis;
    float lean = 0;     // forwards
    float hipTurn = 0;  // to the right
    float chestTurn = 0;
    float tilt = 0;  // the right shoulder up
    Vec2 gaze;       // down, and to the right
};

struct Body {
    Trunk trunk;
    FootPose rightFoot;
    FootPose leftFoot;
};

struct RacketArm {
    Vec3 grip;
    Vec3 shaft;
    Vec3 face;
    Vec3 elbow;
};

// Measured from the point between the shoulders, along axes that turn with the chest. A turn of the body therefore
// carries the hands round on an arc, as it does in a real swing.
struct Arms {
    RacketArm right;
    FreeArmPose left;
};

// A pose in the form in which clips are keyed.
struct Attitude {
    Body body;
    Arms arms;
};

Pose toPose(const Attitude& attitude);

// The same with left and right exchanged. For arms, that makes sense only while both hands are on the racket.
FootPose mirrored(const FootPose& foot);
Body mirrored(const Body& body);
Arms mirrored(const Arms& arms);
Body shifted(Body body, Vec3 offset);

// Moves the free hand until a ball in it lies at `ball`, in the figure's space.
Attitude holdingBallAt(const Rig& rig, Attitude attitude, Vec3 ball);

struct AttitudeKey {
    float time = 0;  // seconds
    Attitude attitude;
};

// Flows through the keys and is at rest on the first and the last. A foot never slides: it steps from key to key.
Attitude flowThrough(const std::vector<AttitudeKey>& keys, float time);

}  // namespace tennis
