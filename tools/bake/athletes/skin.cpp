/*
 * Makes the figure's bare skin: legs and hands in one piece, arms, shoulders and chest in another.
 * Each part begins as a distance field that is meshed densely and then reduced to levels of
 * detail. Legs and shoulders are first trimmed to what the clothes leave bare plus a margin, and
 * afterwards sunk a little where something covers them, so the skin neither ends in sight nor
 * pokes through. Texture coordinates come from the final positions, just before the binding to the
 * bones.
 */
#include "bake/athletes/skin.h"

#include "bake/athletes/binding.h"
#include "bake/athletes/bottoms.h"
#include "bake/athletes/surface_nets.h"
#include "bake/common/mesh_tools.h"

namespace tennis::bake {
namespace {

// A top that leaves 114000 dense indices, which is 38000 triangles, gets a budget of 114000 / 38 =
// 3000.
constexpr int kDenseIndicesPerMatchTriangle = 38;  // so that the budget follows how much skin a top shows
constexpr float kTuckedUnderCloth = 0.035f;
constexpr float kWristbandCovers = 0.63f;  // metres down the arm

// The texture is the right half of the figure from the front, 0.9 m by 1.8 m, beside the same from behind.
MeshData unwrappedSkin(const MeshData& mesh) {
    return unwrapped(mesh, [](const Vertex& vertex, Vec3 triangleCentre) {
        // The absolute value lets both sides of the body share one drawing. At x = 0.45 the front
        // gives (0.01 + 0.5) / 2 = 0.255 and the back 0.755.
        const float across = std::abs(vertex.position.x) / 0.9f;
        return Vec2(((triangleCentre.z > -0.01f ? 0.01f : 1.01f) + across) / 2, vertex.position.y / 1.8f);
    });
}

// In hand space x points out of the palm, y along the fingers and z towards the thumb.
struct HandPose {
    std::array<float, 4> knuckles;  // how far along each finger starts
    std::array<float, 4> curls;     // radians at each of its joints
    float spread;
    Vec3 thumbJoint;
    Vec3 thumbTip;
};

constexpr HandPose kGripping{
    {0.118, 0.106, 0.094, 0.082}, {1.05, 1.05, 1.05, 1.05}, 0, {0.04, 0.055, 0.05}, {0.058, 0.102, 0.048}};
constexpr HandPose kRelaxed{
    {0.099, 0.103, 0.099, 0.091}, {0.25, 0.35, 0.45, 0.55}, 3, {0.022, 0.06, 0.066}, {0.032, 0.105, 0.078}};

struct Digit {
    Vec3 from;
    Vec3 to;
    float radius;
};

std::vector<Digit> fingerBones(const HandPose& pose) {
    std::vector<Digit> bones;
    for (int finger = 0; finger < 4; ++finger) {
        Vec3 joint(0, pose.knuckles[finger], 0.036f - finger * 0.0235f);
        // Taken once from the knuckle's offset, so the three bones of a finger lean alike and the
        // outer fingers lean further. A spread of 0 keeps them parallel.
        const float fan = joint.z * pose.spread;
        for (int bone = 1; bone <= 3; ++bone) {
            const float bend = pose.curls[finger] * bone;
            const float length = (0.05f - bone * 0.008f) * (finger == 3 ? 0.8f : 1);
            bones.push_back(
                {joint, joint + Vec3(std::sin(bend), std::cos(bend), fan) * length, 0.0135f - bone * 0.001f});
            joint = bones.back().to;
        }
    }
    return bones;
}

Field handField(const HandPose& pose) {
    // The field holds a reference to the pose, which must therefore outlive it; kGripping and
    // kRelaxed last as long as the program.
    return [&pose, bones = fingerBones(pose)](Vec3 point) {
        const float wrist = capsule(point * Vec3(1.2, 1, 1), {0, -0.03, 0}, {0, 0.02, 0}, 0.029f, 0.031f);
        float palm = join(ellipsoid(point, {0, 0.058, 0}, {0.022, 0.06, 0.049}), wrist, 0.02f);
        for (std::size_t first = 0; first < bones.size(); first += 3) {
            const Vec3 knuckle = bones[first].from;
            palm = join(palm, capsule(point, {0, 0.03, knuckle.z / 2}, knuckle, 0.014f, 0.013f), 0.01f);
        }
        float fingers = 1;
        for (const Digit& bone : bones) {
            // A plain minimum keeps the crease between neighbouring fingers, where join would melt
            // them together.
            fingers = std::min(fingers, capsule(point, bone.from, bone.to, bone.radius, bone.radius - 0.001f));
        }
        const float thumb = std::min(capsule(point, {0.008, 0.02, 0.022}, pose.thumbJoint, 0.022f, 0.015f),
                                     capsule(point, pose.thumbJoint, pose.thumbTip, 0.015f, 0.012f));
        return join(join(palm, thumb, 0.012f), fingers, 0.006f);
    };
}

Levels rightHand(const Anatomy& anatomy, const HandPose& pose) {
    const Field solid = handField(pose);
    const Rig& rig = anatomy.rig();
    const float size = rig.handScale();
    // Points are divided by the hand's scale and the distance is multiplied by it again, so the
    // field still measures in the figure's units, and the cell size and shadow reach below suit
    // any hand.
    const Field local = [&](Vec3 point) {
        const Vec3 offset = (point - rig.joints[Bone::RightHand]) / size;
        return solid({glm::dot(offset, rig.palmNormal), glm::dot(offset, rig.armDirection), offset.z}) * size;
    };
    const Vec3 wrist = rig.joints[Bone::RightHand];
    // The box has to enclose the whole hand, or the mesh would be cut off at its sides.
    const MeshData dense = meshField(local, {wrist - Vec3(0.08, 0.22, 0.09), wrist + Vec3(0.22, 0.07, 0.12)}, 0.005f);
    return occluded(Levels::reduce(dense, 300), local, 0.02f);
}

Levels rightLeg(const Anatomy& anatomy) {
    const float hem = hemOfShorts(anatomy);
    const float sock = topOfSock(anatomy);
    const MeshData dense = trimmed(
        meshField([&](Vec3 point) { return anatomy.leg(point); }, {{0.02, 0.15, -0.14}, {0.36, 1.02, 0.14}}, 0.011f),
        [&](Vec3 point) {
            const float along = anatomy.toLegSpace(point).y;
            // along grows down the leg. This is positive from 3.5 cm above the hem to 3 cm below
            // the top of the sock, and the rest is cut away.
            return std::min(along - hem + kTuckedUnderCloth, sock + 0.03f - along);
        });
    const Field knee = [&](Vec3 point) {
        // Weighs 6 within 5 cm of the knee and 1 from 14 cm on, so the reduction spends more
        // triangles where the leg bends.
        return 1 + 5 * ease(0.14f, 0.05f, std::abs(anatomy.toLegSpace(point).y - 0.5f));
    };
    return Levels::reduce(dense, anatomy.bySex(360, 440), knee).map([&](MeshData mesh) {
        for (Vertex& vertex : mesh.vertices) {
            const float along = anatomy.toLegSpace(vertex.position).y;
            vertex.color.a = 1 - 0.5f * ease(hem + 0.13f, hem - 0.02f, along);
            // The larger of the two and not their sum, so the skin sinks by at most 5 mm under
            // sock or shorts.
            vertex.position -= vertex.normal * 0.005f *
                               std::max(ease(sock - 0.03f, sock + 0.02f, along), ease(hem, hem - 0.03f, along));
        }
        return mesh;
    });
}

}  // namespace

Levels bareLimbs(const Anatomy& anatomy) {
    Levels limbs = rightLeg(anatomy).map(withMirrorImage);
    limbs += rightHand(anatomy, kGripping);
    // The left hand is made as a right one and then mirrored.
    limbs += rightHand(anatomy, kRelaxed).map(mirrored);
    return bound(limbs.map(unwrappedSkin), toBody(anatomy));
}

Levels bareShoulders(const Head& head, const Field& cover) {
    const Anatomy& anatomy = head.anatomy();
    const Field solid = [&](Vec3 point) { return head.surface(point); };
    const MeshData dense =
        trimmed(meshField(solid, {{-0.78, 1.2, -0.16}, {0.78, 1.87, 0.17}}, 0.009f), [&](Vec3 point) {
            // The trunk below 1.38 m goes, whatever the cover says there.
            if (std::abs(point.x) < 0.3f && point.y < 1.38f) return -1.f;
            // The smallest value decides, so a point stays only if it passes all three tests: less
            // than 3.5 cm under the cloth, below the end of the neck overlap, and less than 0.63 m
            // down the arm.
            return std::min({kTuckedUnderCloth - cover(point), kNeckOverlap - anatomy.aboveNeckSeam(point),
                             kWristbandCovers - anatomy.toArmSpace(point).y});
        });
    const Field neck = [](Vec3 point) { return 1 + 4 * ease(1.68f, 1.76f, point.y); };
    const int triangles = static_cast<int>(dense.indices.size()) / kDenseIndicesPerMatchTriangle;

    const Levels levels = Levels::reduce(dense, triangles, neck).map([&](MeshData mesh) {
        // Comes before the vertices are pushed inwards, while they still lie on the solid.
        occlude(mesh, solid, kSkinShadowReach);
        for (Vertex& vertex : mesh.vertices) {
            const float covered = cover(vertex.position);
            const float underHead = ease(0, kNeckOverlap, anatomy.aboveNeckSeam(vertex.position));
            // Both factors must be above 0 to darken: the shade takes at most 0.3 of the alpha
            // near and under the cloth, and fades out towards the neck seam.
            vertex.color.a *=
                1 - 0.3f * ease(-0.025f, 0.005f, covered) * ease(0, -0.02f, anatomy.aboveNeckSeam(vertex.position));
            // Both depths were measured before this move. The skin sinks by up to 12 mm under the
            // cloth and 3 mm more under the head.
            vertex.position -= vertex.normal * (0.012f * ease(0, kTuckedUnderCloth, covered) + 0.003f * underHead);
        }
        return unwrappedSkin(mesh);
    });
    return bound(levels, toSkin(anatomy, [&](Vec3 point) { return head.skull(point); }));
}

}  // namespace tennis::bake
