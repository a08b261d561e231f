#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/dress.h"
#include "engine/base/math.h"

namespace tennis {

class Object;
class Skeleton;

// Parents come before their children. A figure faces +z, so its right side is at +x.
enum class Bone : std::uint8_t {
    Pelvis,
    Spine,
    Chest,
    Neck,
    Head,
    RightClavicle,
    RightUpperArm,
    RightForearm,
    RightHand,
    RightThigh,
    RightShin,
    RightFoot,
    RightToe,
    LeftClavicle,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    LeftToe,
    Racket,  // at the grip; it turns in the hand as the grip changes
    PonytailRoot,
    PonytailTip,
    // Each quarter of the skirt hangs from a hip, gives way to that thigh and swings.
    SkirtFrontRight,
    SkirtBackRight,
    SkirtFrontLeft,
    SkirtBackLeft,
};
inline constexpr std::size_t kBoneCount = 28;

constexpr std::size_t indexOf(Bone bone) {
    return static_cast<std::size_t>(bone);
}

// The left twin of a bone of the right arm or leg.
constexpr Bone leftTwin(Bone right) {
    return static_cast<Bone>(indexOf(right) + indexOf(Bone::LeftClavicle) - indexOf(Bone::RightClavicle));
}

template <class T>
struct PerBone : std::array<T, kBoneCount> {
    using std::array<T, kBoneCount>::operator[];
    T& operator[](Bone bone) { return (*this)[indexOf(bone)]; }
    const T& operator[](Bone bone) const { return (*this)[indexOf(bone)]; }
};

std::string_view boneName(Bone bone);  // also the name of its object
Bone parentOf(Bone bone);              // the pelvis is its own parent

// Metres.
inline constexpr float kUpperArmLength = 0.35f;
inline constexpr float kForearmLength = 0.31f;
inline constexpr float kThighLength = 0.5f;
inline constexpr float kShinLength = 0.49f;

// Racket space has its origin at the grip, y along the shaft and z through the strings.
inline constexpr float kRacketReach = 0.53f;             // from the grip to the middle of the head
inline constexpr float kRacketButt = -0.085f;            // where the handle ends
inline constexpr Vec2 kRacketHeadRadii{0.152f, 0.198f};  // across and along the shaft

// The rest pose: arms out and down, feet apart. No bone is rotated in it, so meshes are modelled in the figure's space.
struct Rig {
    Sex sex = Sex::Male;
    PerBone<Vec3> joints;
    Vec3 armDirection;  // of the right arm, from shoulder to wrist
    Vec3 legDirection;  // of the right leg
    Vec3 palmNormal;    // of the right hand
    Vec3 shaftDirection;
    Vec3 heldBall;  // the middle of a ball in the left hand

    Mat4 racketToFigure() const;
    Vec3 racketHead() const { return joints[Bone::Racket] + shaftDirection * kRacketReach; }
    float handScale() const { return sex == Sex::Female ? 0.88f : 1; }
};

// The same point or direction on the other side of the body.
inline Vec3 mirrored(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

const Rig& rigOf(Sex sex);

// Builds the bone objects below `root` in the rest pose, and adds the skeleton that lists them in the order of Bone.
Skeleton& addSkeleton(Object& root, Sex sex);
Object& boneObject(const Skeleton& skeleton, Bone bone);

}  // namespace tennis
