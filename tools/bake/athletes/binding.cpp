/*
 * Works out which bones move each vertex of a piece, and how strongly. The functions at the end
 * each return a binding, which turns a rest-pose point into one share per bone; bound() runs it
 * over the vertices and keeps the four largest shares. A set of shares starts as one whole bone
 * and is then only blended, so it adds up to 1, and a later blend can override an earlier one.
 */
#include "bake/athletes/binding.h"

#include <utility>

namespace tennis::bake {
namespace {

using enum Bone;

// Hands a share of every bone's pull over to another set of pulls.
Pull blend(Pull from, const Pull& to, float share) {
    for (std::size_t bone = 0; bone < kBoneCount; ++bone) {
        from[bone] = glm::mix(from[bone], to[bone], share);
    }
    return from;
}

Pull only(Bone bone) {
    Pull pull{};
    pull[bone] = 1;
    return pull;
}

// A point exactly on the midline counts as right.
Bone onSideOf(Vec3 point, Bone right) {
    return point.x < 0 ? leftTwin(right) : right;
}

Pull trunkPull(Vec3 point) {
    Pull pull = blend(only(Pelvis), only(Spine), ease(1.16f, 1.34f, point.y));
    pull = blend(pull, only(Chest), ease(1.32f, 1.54f, point.y));
    const float shoulder = ease(0.05f, 0.21f, std::abs(point.x)) * ease(1.46f, 1.66f, point.y);
    return blend(pull, only(onSideOf(point, RightClavicle)), shoulder);
}

// The elbow blend reaches 5 cm either side of its joint, while the wrist blend starts 4 cm before
// the joint and ends 2 cm past it.
Pull armPull(Vec3 point, float along) {
    constexpr float kWrist = kUpperArmLength + kForearmLength;
    const Pull pull = blend(only(onSideOf(point, RightUpperArm)), only(onSideOf(point, RightForearm)),
                            ease(kUpperArmLength - 0.05f, kUpperArmLength + 0.05f, along));
    return blend(pull, only(onSideOf(point, RightHand)), ease(kWrist - 0.04f, kWrist + 0.02f, along));
}

Pull legPull(Vec3 point, float along) {
    const float acrossCrotch = ease(0.04f, -0.04f, std::abs(point.x)) * ease(0.84f, 0.94f, point.y);
    // onSideOf looks only at the sign of x, so the negated point picks the opposite thigh. The two
    // thighs share points only within 4 cm of the midline.
    Pull pull = blend(only(onSideOf(point, RightThigh)), only(onSideOf(-point, RightThigh)), acrossCrotch);
    pull = blend(pull, only(onSideOf(point, RightShin)), ease(kThighLength - 0.06f, kThighLength + 0.06f, along));
    return blend(pull, only(onSideOf(point, RightFoot)), ease(0.92f, 1.f, along));
}

Pull bodyPull(const Anatomy& anatomy, Vec3 point) {
    const float alongArm = anatomy.toArmSpace(point).y;
    const bool beyondTrunk = std::abs(point.x) > 0.36f && point.y > 1.05f;
    const float arm =
        beyondTrunk ? 1
                    : ease(-0.06f, 0.06f, anatomy.trunk(point) - anatomy.arm(point)) * ease(-0.09f, 0.07f, alongArm);
    // The thigh takes over along the crease of the groin, which runs up and outwards from the crotch.
    const float leg = ease(1.13f, 0.9f, point.y - 0.45f * (std::min(std::abs(point.x), 0.16f) - 0.08f));
    const Pull pull = blend(trunkPull(point), legPull(point, anatomy.toLegSpace(point).y), leg);
    // The arm is blended last so that it wins over trunk and leg, but at a height of 1.05 or less
    // it gets nothing, however near it is.
    return blend(pull, armPull(point, alongArm), point.y > 1.05f ? arm : 0);
}

SkinWeights strongestFour(Pull pull) {
    SkinWeights skin;
    for (int rank = 0; rank < 4; ++rank) {
        const auto strongest = std::ranges::max_element(pull);
        skin.bones[rank] = static_cast<std::uint8_t>(strongest - pull.begin());
        // Zeroing the bone just taken lets the next search find the runner-up. Shares of 0.5, 0.3,
        // 0.1, 0.06 and 0.04 lose the last one, and the rest are divided by 0.96 to add up to 1
        // again.
        skin.weights[rank] = std::exchange(*strongest, 0.f);
    }
    skin.weights /= glm::dot(skin.weights, Vec4(1));
    return skin;
}

}  // namespace

Levels bound(const Levels& piece, const Binding& binding) {
    return piece.map([&](MeshData mesh) {
        for (const Vertex& vertex : mesh.vertices) {
            // One entry is added per vertex, in vertex order.
            mesh.skin.push_back(strongestFour(binding(vertex.position)));
        }
        return mesh;
    });
}

Binding toBone(Bone bone) {
    return [bone](Vec3) { return only(bone); };
}

// The binding refers to the anatomy and doesn't copy it, so the anatomy has to outlive it. The
// same goes for toSkin and toSkirt.
Binding toBody(const Anatomy& anatomy) {
    return [&anatomy](Vec3 point) { return bodyPull(anatomy, point); };
}

Binding toSkin(const Anatomy& anatomy, Field skull) {
    return [&anatomy, skull = std::move(skull)](Vec3 point) {
        const float neck = ease(-0.04f, 0.03f, anatomy.aboveNeckSeam(point)) * ease(0.14f, 0.07f, std::abs(point.x));
        const Pull pull = blend(bodyPull(anatomy, point), only(Neck), neck);
        return blend(pull, only(Head), ease(0.055f, 0.006f, skull(point)));
    };
}

Binding toSkirt(const Anatomy& anatomy) {
    return [&anatomy](Vec3 point) {
        const float front = ease(-0.14f, 0.12f, point.z);
        const Pull quarters =
            blend(blend(only(SkirtBackLeft), only(SkirtFrontLeft), front),
                  blend(only(SkirtBackRight), only(SkirtFrontRight), front), ease(-0.12f, 0.12f, point.x));
        const float hanging = ease(1.2f, anatomy.rig().joints[RightThigh].y - 0.1f, point.y);
        // Between the thighs nothing holds the front up, so it keeps falling when the knees bend.
        const float slack = 0.45f * front * ease(0.13f, 0.02f, std::abs(point.x));
        // At full slack 45% of the pull goes back to the trunk, which that low down means the
        // pelvis.
        return blend(trunkPull(point), quarters, hanging * (1 - slack));
    };
}

Binding toShoes() {
    return [](Vec3 point) {
        return blend(only(onSideOf(point, RightFoot)), only(onSideOf(point, RightToe)), ease(0.1f, 0.2f, point.z));
    };
}

Binding toPonytail() {
    // The tip is blended last, so hair below 1.8 follows it however far back it lies.
    return [](Vec3 point) {
        const Pull pull = blend(only(Head), only(PonytailRoot), ease(-0.125f, -0.17f, point.z));
        return blend(pull, only(PonytailTip), ease(1.95f, 1.8f, point.y));
    };
}

}  // namespace tennis::bake
