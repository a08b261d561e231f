#pragma once

#include "content/figures/rig.h"

namespace tennis {

// Where a foot is, and how it is turned. The knee follows the toes.
struct FootPose {
    Vec3 ball;          // the ground under the ball of the foot, or above it in the air
    float heel = 0;     // degrees that the heel is raised
    float heading = 0;  // degrees towards +x
};

struct RacketPose {
    Vec3 head;   // the middle of the strings
    Vec3 shaft;  // from the grip towards the head
    Vec3 face;   // out of the strings on the side of the palm
    Vec3 elbow;  // the way the right elbow points
};

struct FreeArmPose {
    Vec3 wrist;
    Vec3 elbow;          // the way the left elbow points
    float onRacket = 0;  // at 1 the hand leaves `wrist` and holds the racket above the right hand
    float palmUp = 0;    // at 1 the palm is turned to the sky, at -1 to the ground
};

// A figure's attitude, told by where its ends are. Everything is in the figure's space; turns are Euler degrees.
struct Pose {
    Vec3 pelvis;
    Vec3 hips;
    Vec3 chest;
    Vec3 head;
    FootPose rightFoot;
    FootPose leftFoot;
    RacketPose racket;
    FreeArmPose freeArm;
};

// Every bone in the figure's space. A rest-pose point p of bone b lies at
// positions[b] + rotations[b] * (p - rig.joints[b]).
struct SolvedPose {
    PerBone<Vec3> positions;
    PerBone<Quat> rotations;

    Quat localRotation(Bone bone) const;
    Vec3 carry(const Rig& rig, Bone bone, Vec3 restPoint) const;
};

Quat shortestTurn(Vec3 unitFrom, Vec3 unitTo);

// A limb that cannot reach its target points at it.
SolvedPose solvePose(const Rig& rig, const Pose& pose);
void applyPose(const Skeleton& skeleton, const SolvedPose& pose);

}  // namespace tennis
