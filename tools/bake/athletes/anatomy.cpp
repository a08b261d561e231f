/*
 * Describes the body as distance fields, built from tables of cross-sections and a few capsules
 * and ellipsoids that are blended together. A query point is used as it is for the torso, while
 * for an arm or a leg it is first turned into that limb's own space. The larger parts are then
 * joined from the smaller ones, upperBody() from trunk, shoulders, arms and neck, and lowerBody()
 * from torso and legs. Nothing changes after construction, so queries do not depend on their
 * order.
 */
#include "bake/athletes/anatomy.h"

namespace tennis::bake {
namespace {

// The first number of a row is a height in the body's space, and the rows go from the lowest up.
// The torso is queried with the point as it stands, so these heights must agree with the joints of
// the rig.
Loft torsoOf(Sex sex) {
    if (sex == Sex::Female) {
        return Loft({{0.99, 0.08, 0.03, -0.06},
                     {1.05, 0.16, 0.08, -0.125},
                     {1.13, 0.18, 0.098, -0.135},
                     {1.23, 0.154, 0.095, -0.1},
                     {1.34, 0.124, 0.088, -0.072},
                     {1.45, 0.138, 0.1, -0.085},
                     {1.56, 0.156, 0.108, -0.105},
                     {1.64, 0.155, 0.08, -0.105},
                     {1.7, 0.12, 0.038, -0.092},
                     {1.755, 0.05, 0.008, -0.07}},
                    0.2f);
    }
    return Loft({{0.98, 0.09, 0.04, -0.06},
                 {1.04, 0.165, 0.09, -0.12},
                 {1.12, 0.178, 0.108, -0.132},
                 {1.22, 0.164, 0.11, -0.108},
                 {1.32, 0.158, 0.113, -0.096},
                 {1.44, 0.18, 0.128, -0.112},
                 {1.56, 0.198, 0.146, -0.133},
                 {1.65, 0.19, 0.118, -0.133},
                 {1.715, 0.148, 0.064, -0.112},
                 {1.77, 0.07, 0.018, -0.085}},
                0.35f);
}

// Here the first number is the distance down the arm from the shoulder joint. The rows begin a
// little before the joint, at a negative distance, so that the arm reaches into the trunk and the
// two can be blended.
Loft armOf(Sex sex) {
    if (sex == Sex::Female) {
        return Loft({{-0.04, 0.02, 0.022, -0.022},
                     {-0.015, 0.036, 0.041, -0.041},
                     {0.04, 0.047, 0.053, -0.053},
                     {0.125, 0.046, 0.051, -0.054},
                     {0.21, 0.043, 0.052, -0.051},
                     {0.305, 0.038, 0.041, -0.042},
                     {0.35, 0.037, 0.037, -0.041},
                     {0.425, 0.041, 0.047, -0.044},
                     {0.55, 0.028, 0.034, -0.033},
                     {0.645, 0.021, 0.027, -0.027},
                     {0.68, 0.02, 0.026, -0.026}});
    }
    return Loft({{-0.05, 0.025, 0.03, -0.03},
                 {-0.02, 0.046, 0.054, -0.054},
                 {0.045, 0.062, 0.07, -0.07},
                 {0.135, 0.058, 0.064, -0.069},
                 {0.215, 0.056, 0.072, -0.067},
                 {0.305, 0.047, 0.052, -0.053},
                 {0.35, 0.047, 0.046, -0.051},
                 {0.425, 0.052, 0.06, -0.055},
                 {0.55, 0.035, 0.043, -0.041},
                 {0.645, 0.026, 0.033, -0.033},
                 {0.68, 0.024, 0.032, -0.032}});
}

// Measured down the leg from the hip joint, again beginning before it so that the leg overlaps the
// torso.
Loft legOf(Sex sex) {
    if (sex == Sex::Female) {
        return Loft({{-0.08, 0.048, 0.048, -0.058},
                     {0.03, 0.092, 0.094, -0.11},
                     {0.18, 0.094, 0.106, -0.1},
                     {0.35, 0.076, 0.088, -0.072},
                     {0.45, 0.059, 0.064, -0.055},
                     {0.5, 0.055, 0.063, -0.05},
                     {0.56, 0.053, 0.05, -0.056},
                     {0.67, 0.062, 0.048, -0.084},
                     {0.79, 0.046, 0.039, -0.056},
                     {0.91, 0.033, 0.034, -0.037},
                     {1.02, 0.035, 0.04, -0.042}});
    }
    return Loft({{-0.08, 0.05, 0.05, -0.06},
                 {0.03, 0.098, 0.1, -0.115},
                 {0.18, 0.1, 0.116, -0.106},
                 {0.35, 0.083, 0.098, -0.078},
                 {0.45, 0.065, 0.07, -0.061},
                 {0.5, 0.061, 0.069, -0.056},
                 {0.56, 0.059, 0.055, -0.063},
                 {0.67, 0.071, 0.055, -0.096},
                 {0.79, 0.052, 0.044, -0.063},
                 {0.91, 0.037, 0.038, -0.042},
                 {1.02, 0.04, 0.045, -0.048}});
}

// Folding brings both sides of the body onto one, so the right limb's joint serves the left limb
// too. `direction` must have length 1 and no z, or distances would be distorted. With a direction
// of (0, -1, 0), an offset of (0.1, -0.3, 0.02) becomes (0.1, 0.3, 0.02): 0.3 down the limb and
// 0.1 to the side.
Vec3 toLimbSpace(Vec3 point, Vec3 joint, Vec3 direction) {
    const Vec3 offset = folded(point) - joint;
    return {direction.x * offset.y - direction.y * offset.x, glm::dot(offset, direction), offset.z};
}

// Undoes the turn and the shift of toLimbSpace(), but not the folding: a point taken from the left
// limb comes back on the right one.
Vec3 fromLimbSpace(Vec3 point, Vec3 joint, Vec3 direction) {
    return joint + Vec3(-direction.y, direction.x, 0) * point.x + direction * point.y + Vec3(0, 0, point.z);
}

}  // namespace

// `rig_` refers to the rig and does not copy it, so the rig has to outlive this object.
Anatomy::Anatomy(Sex sex) : rig_(rigOf(sex)), torso_(torsoOf(sex)), arm_(armOf(sex)), leg_(legOf(sex)) {}

Vec3 Anatomy::toArmSpace(Vec3 point) const {
    return toLimbSpace(point, rig_.joints[Bone::RightUpperArm], rig_.armDirection);
}

Vec3 Anatomy::toLegSpace(Vec3 point) const {
    return toLimbSpace(point, rig_.joints[Bone::RightThigh], rig_.legDirection);
}

Vec3 Anatomy::fromArmSpace(Vec3 point) const {
    return fromLimbSpace(point, rig_.joints[Bone::RightUpperArm], rig_.armDirection);
}

Vec3 Anatomy::fromLegSpace(Vec3 point) const {
    return fromLimbSpace(point, rig_.joints[Bone::RightThigh], rig_.legDirection);
}

float Anatomy::trunk(Vec3 point) const {
    if (!isFemale()) return torso_(point);
    // The capsule runs outwards from the middle of the chest, and folding mirrors it to the other
    // side. The wide blend of 0.05 melts it into the torso.
    return join(torso_(point), capsule(folded(point), {0, 1.53, 0.066}, {0.062, 1.53, 0.072}, 0.062f, 0.066f), 0.05f);
}

float Anatomy::arm(Vec3 point) const {
    return arm_(toArmSpace(point));
}

float Anatomy::leg(Vec3 point) const {
    const Vec3 local = toLegSpace(point);
    // Placed in the leg's space, where y is the distance from the hip, so it stays on the knee
    // whatever way the rig's leg points.
    const float kneecap = ellipsoid(local, {0, kThighLength, bySex(0.05f, 0.043f)}, {0.03, 0.038, 0.022});
    return join(leg_(local), kneecap, 0.015f);
}

float Anatomy::neck(Vec3 point) const {
    // Thins the neck for the female body: the column's lower radius goes from 0.069 to about
    // 0.053.
    const float girth = bySex(1.f, 0.77f);
    const Vec3 side = folded(point);
    // The column stands on the middle line and takes the point itself; the tendon takes the folded
    // one and so appears on both sides.
    const float column = capsule(point, {0, 1.7, -0.034}, {0, 1.92, -0.014}, 0.069f * girth, 0.063f * girth);
    const float tendon =
        capsule(side, {0.014, 1.725, bySex(0.028f, 0.002f)}, {0.046f * girth, 1.89, -0.02}, 0.009f, 0.016f * girth);
    return join(column, tendon, 0.02f);
}

float Anatomy::withShoulders(Vec3 point, float trunk, float arm) const {
    // One long muscle from the neck to the point of the shoulder keeps that line free of dips and lumps.
    const Vec3 shoulder = rig_.joints[Bone::RightUpperArm];
    const float yoke = capsule(folded(point), {0.03, bySex(1.735f, 1.715f), -0.04}, shoulder + Vec3(0, 0.004, 0),
                               bySex(0.046f, 0.034f), bySex(0.056f, 0.041f));
    // The blend with the arm is wide in the armpit and narrows between heights 1.6 and 1.7, so
    // that the top of the shoulder keeps its shape.
    const float fillet = glm::mix(0.035f, 0.012f, ease(1.6f, 1.7f, point.y));
    return join(join(trunk, yoke, 0.02f), arm, fillet);
}

float Anatomy::upperBody(Vec3 point) const {
    const float chest = withShoulders(point, trunk(point), arm(point));
    // Leaves out neck and collarbones where they have no effect. The neck's column reaches down to
    // 1.7 - 0.069 = 1.631, which is 0.031 above this height and more than its blend of 0.028. A
    // lower neck or a wider blend could leave a step in the skin here.
    if (point.y < 1.6f) return chest;
    const Vec3 side = folded(point);
    const float collarbone =
        capsule(side, bySex(Vec3(0.025, 1.712, 0.056), Vec3(0.02, 1.698, 0.031)),
                bySex(Vec3(0.16, 1.7, 0), Vec3(0.13, 1.686, -0.005)), bySex(0.011f, 0.009f), 0.006f);
    return join(join(chest, collarbone, 0.012f), neck(point), 0.028f);
}

float Anatomy::lowerBody(Vec3 point) const {
    // Uses the bare torso and not trunk(), as the added shape of the chest lies far above the
    // hips.
    return join(torso_(point), leg(point), 0.03f);
}

float Anatomy::aboveNeckSeam(Vec3 point) const {
    // The seam leans: it is lower in front than at the back. For the male body it lies at height
    // 1.8 where z is -0.02, and at 1.76 where z is 0.08. The result is positive above the seam and
    // zero on it, but because of the lean it is slightly more than the true distance.
    return point.y - bySex(1.8f, 1.782f) + 0.4f * (point.z + 0.02f);
}

Vec3 Anatomy::headCentre() const {
    return {0, bySex(1.955f, 1.935f), 0.012f};
}

}  // namespace tennis::bake
