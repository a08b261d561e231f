/*
 * Turns a Pose, which tells where hands, feet and racket are, into a position and rotation in the
 * figure's space for each bone. Solver places the trunk first, because the limbs hang from it,
 * then the legs and the racket arm. The free arm follows, since it reads the solved racket, and
 * hair and skirt come last. Each step writes to solved_ and relies on the parents already there.
 * applyPose hands the result to the bone objects as rotations relative to the parent.
 */
#include "content/figures/pose.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/renderers.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

using enum Bone;

constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};
constexpr float kSecondGrip = 0.1f;      // metres up the shaft from the right hand
constexpr float kGripStiffness = 0.45f;  // how much a hand prefers to keep its palm behind the strings

Vec3 across(Vec3 vector, Vec3 unitAxis) {
    return vector - unitAxis * glm::dot(vector, unitAxis);
}

// The rotation that takes x to `along`, and y as near to `towards` as it can.
Quat frameOf(Vec3 along, Vec3 towards) {
    // `along` must have a length and must not be parallel to `towards`, or a normalization divides
    // by zero.
    const Vec3 x = glm::normalize(along);
    const Vec3 y = glm::normalize(across(towards, x));
    return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

// One side of the body.
struct Side {
    float sign;  // of x

    Bone of(Bone right) const { return sign > 0 ? right : leftTwin(right); }
    Vec3 of(Vec3 right) const { return {right.x * sign, right.y, right.z}; }
};
constexpr Side kRight{1};
constexpr Side kLeft{-1};

class Solver {
public:
    Solver(const Rig& rig, const Pose& pose) : rig_(rig), pose_(pose) {}

    SolvedPose solve() {
        solveTrunk();
        solveLeg(kRight, pose_.rightFoot);
        solveLeg(kLeft, pose_.leftFoot);
        solveRacketArm();
        solveFreeArm();
        hangPonytail();
        drapeSkirt(SkirtFrontRight, kRight, {0.5f, 0, 0.87f});
        drapeSkirt(SkirtBackRight, kRight, {0.5f, 0, -0.87f});
        drapeSkirt(SkirtFrontLeft, kLeft, {-0.5f, 0, 0.87f});
        drapeSkirt(SkirtBackLeft, kLeft, {-0.5f, 0, -0.87f});
        return solved_;
    }

private:
    Vec3& position(Bone bone) { return solved_.positions[bone]; }
    Quat& rotation(Bone bone) { return solved_.rotations[bone]; }
    // Sets only the position; the parent's position and rotation must be solved by now.
    void attach(Bone bone) { position(bone) = solved_.carry(rig_, parentOf(bone), rig_.joints[bone]); }

    void solveTrunk() {
        rotation(Pelvis) = fromEuler(pose_.hips);
        rotation(Chest) = fromEuler(pose_.chest);
        rotation(Head) = fromEuler(pose_.head);
        // Pose angles belong to the figure's space and do not add up along the spine: hips at 24
        // degrees and chest at 26 put the spine at 25.
        rotation(Spine) = blendRotations(rotation(Pelvis), rotation(Chest), 0.5f);
        rotation(Neck) = blendRotations(rotation(Chest), rotation(Head), 0.5f);
        position(Pelvis) = pose_.pelvis;
        for (const Bone bone : {Spine, Chest, Neck, Head}) {
            attach(bone);
        }
    }

    // Bends the two bones above `end` so that it lies on the target, with the joint between them towards `pole`.
    void reach(Bone end, Vec3 target, Vec3 pole, Vec3 restPole) {
        const Bone lower = parentOf(end);
        const Bone upper = parentOf(lower);
        attach(upper);
        const Vec3 restBone = rig_.joints[lower] - rig_.joints[upper];
        const float upperLength = glm::length(restBone);
        const float lowerLength = glm::distance(rig_.joints[end], rig_.joints[lower]);
        const Vec3 line = glm::normalize(target - position(upper));
        // The upper limit keeps the limb 2 mm short of straight, at 0.658 m for an arm, so the
        // square root below stays real. The lower limit exceeds the difference of the two lengths,
        // so the triangle closes.
        const float span =
            std::clamp(glm::distance(target, position(upper)), 0.15f, upperLength + lowerLength - 0.002f);
        // By the law of cosines, an arm that spans 0.5 m has its elbow 0.276 m along the line and
        // 0.215 m out from it.
        const float along = (upperLength * upperLength - lowerLength * lowerLength + span * span) / (2 * span);
        const Vec3 out = glm::normalize(across(pole, line));
        position(lower) = position(upper) + line * along + out * std::sqrt(upperLength * upperLength - along * along);
        position(end) = position(upper) + line * span;

        // At rest both bones run the same way, so one inverse rest frame serves the two. The
        // shared hinge keeps them from twisting against each other.
        const Quat fromRest = glm::conjugate(frameOf(restBone, glm::cross(restBone, restPole)));
        const Vec3 hinge = glm::cross(line, out);
        rotation(upper) = frameOf(position(lower) - position(upper), hinge) * fromRest;
        rotation(lower) = frameOf(position(end) - position(lower), hinge) * fromRest;
    }

    void solveLeg(Side side, const FootPose& foot) {
        const Bone ankle = side.of(RightFoot);
        const Bone toe = side.of(RightToe);
        const Quat heading = fromEuler({0, foot.heading, 0});
        rotation(ankle) = fromEuler({foot.heel, foot.heading, 0});
        // The ankle is found backwards from the ball. The foot turns about the toe joint, so
        // raising the heel leaves the ball in place.
        const Vec3 toeJoint = foot.ball + kUp * rig_.joints[toe].y;
        const Vec3 target = toeJoint + rotation(ankle) * (rig_.joints[ankle] - rig_.joints[toe]);
        reach(ankle, target, heading * Vec3(0, 0.1f, 1), kForward);
        attach(toe);
        // Toes lie flat on the ground under a raised heel, and straighten as the foot leaves it.
        const float straight = foot.heel < 0 ? 1 : glm::smoothstep(0.f, 0.12f, foot.ball.y);
        rotation(toe) = blendRotations(heading, rotation(ankle), straight);
    }

    // The shoulder goes part of the way with the hand: forwards, backwards and up.
    void solveArm(Side side, Vec3 wrist, Vec3 elbow) {
        const Bone clavicle = side.of(RightClavicle);
        attach(clavicle);
        const Vec3 towards = glm::conjugate(rotation(Chest)) * glm::normalize(wrist - position(clavicle));
        // The shrug runs from -1 degree for a low hand to 28 for one straight above; at a height
        // of 0.4 it is 13.5.
        const float shrug = 29 * glm::smoothstep(-0.2f, 1.f, towards.y) - 1;
        rotation(clavicle) = rotation(Chest) * fromEuler(Vec3(0, -14 * towards.z, shrug) * side.sign);
        reach(side.of(RightHand), wrist, elbow, -kForward);
    }

    // The forearm takes half of the hand's twist, so that neither elbow nor wrist is wrung.
    void turnHand(Side side, Quat hand) {
        Quat& forearm = rotation(side.of(RightForearm));
        const Vec3 arm = side.of(rig_.armDirection);
        // The inner turn lines the hand up with the forearm, which leaves only twist between them,
        // so the blended forearm still points at the wrist. This must follow solveArm, which sets
        // the forearm anew.
        forearm = blendRotations(forearm, shortestTurn(hand * arm, forearm * arm) * hand, 0.5f);
        rotation(side.of(RightHand)) = hand;
    }

    // A hand on the handle with its palm towards `palm`.
    Quat handOnShaft(Side side, Vec3 shaft, Vec3 palm) const {
        return frameOf(shaft, palm) * glm::conjugate(frameOf(side.of(rig_.shaftDirection), side.of(rig_.palmNormal)));
    }

    Vec3 wristBehind(Side side, Vec3 grip, Quat hand) const {
        return grip + hand * side.of(rig_.joints[RightHand] - rig_.joints[Racket]);
    }

    // Players change their grip from stroke to stroke: the hand slides round the handle until the wrist is straight.
    Quat easiestGrip(Side side, Vec3 grip, Vec3 shaft, Vec3 palm, Vec3 elbow) {
        // This solve only serves to find the elbow; the caller solves the arm again with the grip
        // returned here.
        solveArm(side, wristBehind(side, grip, handOnShaft(side, shaft, palm)), elbow);
        const Vec3 forearm = glm::normalize(grip - position(side.of(RightForearm)));
        // In the rest pose the cross product points along the palm normal; the sign corrects it
        // for the mirrored side. It shrinks as forearm and shaft line up, until `palm` alone
        // decides.
        return handOnShaft(side, shaft, glm::cross(forearm, shaft) * side.sign + palm * kGripStiffness);
    }

    void solveRacketArm() {
        const RacketPose& racket = pose_.racket;
        const Vec3 shaft = glm::normalize(racket.shaft);
        const Vec3 grip = racket.head - shaft * kRacketReach;
        const Quat hand = easiestGrip(kRight, grip, shaft, glm::normalize(racket.face), racket.elbow);
        solveArm(kRight, wristBehind(kRight, grip, hand), racket.elbow);
        turnHand(kRight, hand);
        attach(Racket);
        // The strings face where the pose asks, however far the hand has slid round the handle.
        rotation(Racket) = handOnShaft(kRight, shaft, racket.face);
    }

    void solveFreeArm() {
        const FreeArmPose& arm = pose_.freeArm;
        const float hold = std::clamp(arm.onRacket, 0.f, 1.f);
        const Vec3 shaft = rotation(Racket) * rig_.shaftDirection;
        const Vec3 grip = position(Racket) + shaft * kSecondGrip;
        const Quat holding = easiestGrip(kLeft, grip, shaft, rotation(Racket) * -rig_.palmNormal, arm.elbow);
        solveArm(kLeft, glm::mix(arm.wrist, wristBehind(kLeft, grip, holding), hold), arm.elbow);

        const Quat supine = glm::angleAxis(glm::radians(85 * arm.palmUp), kLeft.of(rig_.armDirection));
        // Squaring makes the turn lag behind the move: at a hold of 0.5 the wrist is halfway, but
        // the hand has turned only a quarter of the way.
        turnHand(kLeft, blendRotations(rotation(LeftForearm) * supine, holding, hold * hold));
    }

    // Hair keeps hanging downwards when the head nods or tilts.
    void hangPonytail() {
        const Quat upright = shortestTurn(rotation(Head) * kUp, kUp) * rotation(Head);
        attach(PonytailRoot);
        // With shares of 0.4 here and 0.8 at the tip, a head tilted 20 degrees tilts the root by
        // about 12 and the tip by about 4.
        rotation(PonytailRoot) = blendRotations(rotation(Head), upright, 0.4f);
        attach(PonytailTip);
        rotation(PonytailTip) = blendRotations(rotation(Head), upright, 0.8f);
    }

    // Cloth is pushed along by a thigh that moves into it, and trails one that moves away.
    void drapeSkirt(Bone quarter, Side side, Vec3 outwards) {
        const Bone thigh = side.of(RightThigh);
        const Vec3 rest = glm::normalize(rig_.joints[side.of(RightShin)] - rig_.joints[thigh]);
        const Vec3 now = solved_.localRotation(thigh) * rest;
        // The quarter follows fully once the thigh has moved 0.05 towards it, by 0.62 at 0.3 away
        // from it, and by 0.81 at 0.125 away.
        const float follow = glm::mix(0.62f, 1.f, glm::smoothstep(-0.3f, 0.05f, glm::dot(now - rest, outwards)));
        attach(quarter);
        rotation(quarter) = rotation(Pelvis) * blendRotations(Quat(), shortestTurn(rest, now), follow);
    }

    const Rig& rig_;
    const Pose& pose_;
    SolvedPose solved_;
};

}  // namespace

// Adding 1 to the cosine before normalizing halves the angle, as a quaternion needs: x to y gives
// w and z of 0.71, which is 90 degrees about z. Opposite vectors must not be passed, as they
// define no axis.
Quat shortestTurn(Vec3 unitFrom, Vec3 unitTo) {
    return glm::normalize(Quat(1 + glm::dot(unitFrom, unitTo), glm::cross(unitFrom, unitTo)));
}

Quat SolvedPose::localRotation(Bone bone) const {
    // The pelvis is its own parent, so the general formula would cancel its rotation.
    return bone == Pelvis ? rotations[bone] : glm::conjugate(rotations[parentOf(bone)]) * rotations[bone];
}

Vec3 SolvedPose::carry(const Rig& rig, Bone bone, Vec3 restPoint) const {
    return positions[bone] + rotations[bone] * (restPoint - rig.joints[bone]);
}

SolvedPose solvePose(const Rig& rig, const Pose& pose) {
    return Solver(rig, pose).solve();
}

void applyPose(const Skeleton& skeleton, const SolvedPose& pose) {
    // Only the pelvis needs a position: the other bones keep their rest offsets from their
    // parents, and the solver preserves those lengths.
    boneObject(skeleton, Pelvis).localPosition = pose.positions[Pelvis];
    for (std::size_t index = 0; index < kBoneCount; ++index) {
        skeleton.bones[index]->localRotation = pose.localRotation(static_cast<Bone>(index));
    }
}

}  // namespace tennis
