/*
 * Lays out the rest pose for each sex and builds the tree of bone objects from it. makeRig sets
 * the limb directions first, then the trunk, the limbs and what the hands hold, and the later
 * steps read the joints and directions set before them. rigOf keeps the finished rigs, and
 * addSkeleton turns one into objects whose offsets and bind matrices come from the same joints.
 */
#include "content/figures/rig.h"

#include <string>

#include "engine/render/renderers.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

using enum Bone;

struct BoneInfo {
    std::string_view name;
    Bone parent;
};

// Rows are looked up by the value of Bone, so they must keep its order. A missing last row would
// compile, and leave a bone with an empty name and the pelvis as its parent.
constexpr PerBone<BoneInfo> kBones{{{
    {"Pelvis", Pelvis},
    {"Spine", Pelvis},
    {"Chest", Spine},
    {"Neck", Chest},
    {"Head", Neck},
    {"RightClavicle", Chest},
    {"RightUpperArm", RightClavicle},
    {"RightForearm", RightUpperArm},
    {"RightHand", RightForearm},
    {"RightThigh", Pelvis},
    {"RightShin", RightThigh},
    {"RightFoot", RightShin},
    {"RightToe", RightFoot},
    {"LeftClavicle", Chest},
    {"LeftUpperArm", LeftClavicle},
    {"LeftForearm", LeftUpperArm},
    {"LeftHand", LeftForearm},
    {"LeftThigh", Pelvis},
    {"LeftShin", LeftThigh},
    {"LeftFoot", LeftShin},
    {"LeftToe", LeftFoot},
    {"RacketGrip", RightHand},
    {"PonytailRoot", Head},
    {"PonytailTip", PonytailRoot},
    {"SkirtFrontRight", Pelvis},
    {"SkirtBackRight", Pelvis},
    {"SkirtFrontLeft", Pelvis},
    {"SkirtBackLeft", Pelvis},
}}};

constexpr float kShaftToArmRadians = 0.95f;

void placeTrunk(Rig& rig) {
    rig.joints[Pelvis] = {0, 1.14f, 0};
    rig.joints[Spine] = {0, 1.28f, -0.01f};
    rig.joints[Chest] = {0, 1.46f, -0.01f};
    rig.joints[Neck] = {0, 1.74f, -0.03f};
    rig.joints[Head] = {0, 1.87f, -0.01f};
    rig.joints[PonytailRoot] = {0, 2.02f, -0.13f};
    rig.joints[PonytailTip] = {0, 1.9f, -0.23f};
}

void placeLimbs(Rig& rig) {
    auto& joints = rig.joints;
    joints[RightClavicle] = {0.03f, 1.67f, -0.02f};
    joints[RightUpperArm] = rig.sex == Sex::Female ? Vec3(0.172f, 1.655f, -0.02f) : Vec3(0.212f, 1.648f, -0.02f);
    // The directions have unit length, so the limb lengths come out exact: a male elbow lies at x
    // 0.212 + 0.28 = 0.492.
    joints[RightForearm] = joints[RightUpperArm] + rig.armDirection * kUpperArmLength;
    joints[RightHand] = joints[RightForearm] + rig.armDirection * kForearmLength;
    joints[RightThigh] = {0.1f, 1.09f, 0};
    joints[RightShin] = joints[RightThigh] + rig.legDirection * kThighLength;
    joints[RightFoot] = joints[RightShin] + rig.legDirection * kShinLength;
    joints[RightToe] = {joints[RightFoot].x, 0.03f, 0.15f};
    // The bones from clavicle to toe are contiguous, and each left twin comes 8 places later. The
    // right side must be complete before this loop, and the skirt needs the left thigh that it
    // fills in.
    for (std::size_t right = indexOf(RightClavicle); right <= indexOf(RightToe); ++right) {
        joints[leftTwin(static_cast<Bone>(right))] = mirrored(joints[right]);
    }
    joints[SkirtFrontRight] = joints[SkirtBackRight] = joints[RightThigh];
    joints[SkirtFrontLeft] = joints[SkirtBackLeft] = joints[LeftThigh];
}

void placeWhatHandsHold(Rig& rig) {
    const Vec3 wrist = rig.joints[RightHand];
    // The arm direction turned by a right angle gives {-0.6, -0.8, 0}, so the palm faces down and
    // in towards the body.
    rig.palmNormal = {rig.armDirection.y, -rig.armDirection.x, 0};
    // The arm has no z part, so this sum keeps unit length and stays perpendicular to the palm
    // normal.
    rig.shaftDirection = rig.armDirection * std::cos(kShaftToArmRadians) + Vec3(0, 0, std::sin(kShaftToArmRadians));
    rig.joints[Racket] = wrist + (rig.armDirection * 0.092f + rig.palmNormal * 0.03f) * rig.handScale();
    rig.heldBall = mirrored(wrist + rig.armDirection * 0.1f + rig.palmNormal * 0.07f);
}

Rig makeRig(Sex sex) {
    Rig rig;
    rig.sex = sex;
    rig.armDirection = {0.8f, -0.6f, 0};
    rig.legDirection = glm::normalize(Vec3(0.2f, -1, 0));
    placeTrunk(rig);
    placeLimbs(rig);
    placeWhatHandsHold(rig);
    return rig;
}

}  // namespace

std::string_view boneName(Bone bone) {
    return kBones[bone].name;
}

Bone parentOf(Bone bone) {
    return kBones[bone].parent;
}

// The columns are the racket's x, y and z axes and its origin, so the point {0, kRacketReach, 0}
// lands on racketHead().
Mat4 Rig::racketToFigure() const {
    return {Vec4(glm::cross(shaftDirection, palmNormal), 0), Vec4(shaftDirection, 0), Vec4(palmNormal, 0),
            Vec4(joints[Racket], 1)};
}

const Rig& rigOf(Sex sex) {
    // Both rigs are built on the first call and live until the program ends, so callers may keep
    // the reference.
    static const Rig male = makeRig(Sex::Male);
    static const Rig female = makeRig(Sex::Female);
    return sex == Sex::Female ? female : male;
}

Skeleton& addSkeleton(Object& root, Sex sex) {
    const Rig& rig = rigOf(sex);
    auto& skeleton = root.add<Skeleton>();
    for (std::size_t index = 0; index < kBoneCount; ++index) {
        const auto [name, parent] = kBones[index];
        const bool isPelvis = index == indexOf(Pelvis);
        // The parent's object is looked up in the list that this loop is filling, which works
        // because parents come before their children.
        Object& bone = (isPelvis ? root : boneObject(skeleton, parent)).addChild(std::string(name));
        bone.localPosition = rig.joints[index] - (isPelvis ? Vec3(0) : rig.joints[parent]);
        skeleton.bones.emplace_back(&bone);
        // Nothing is rotated at rest, so moving the joint back to the origin is the whole inverse.
        skeleton.inverseBindPose.push_back(composeMatrix(-rig.joints[index], Quat(), Vec3(1)));
    }
    return skeleton;
}

Object& boneObject(const Skeleton& skeleton, Bone bone) {
    return *skeleton.bones[indexOf(bone)];
}

}  // namespace tennis
