/*
 * Builds the lower half of the kit, plus wristbands and arm sleeves. Shorts, under-shorts and
 * shoes begin as solid fields that are meshed densely and then reduced to the levels of detail,
 * while the skirt and the cuffs are sheets computed afresh for each level. Every piece gets its
 * place in the texture first and its bones last, and restOfKit() joins the pieces that suit the
 * sex.
 */
#include "bake/athletes/bottoms.h"

#include "bake/athletes/binding.h"
#include "bake/athletes/kit_atlas.h"
#include "bake/athletes/sewing.h"
#include "bake/athletes/surface_nets.h"
#include "bake/common/mesh_tools.h"

namespace tennis::bake {
namespace {

// Heights in the figure's space; the lining covers only the skirt below kLiningTop.
constexpr float kSkirtTop = 1.225f;
constexpr float kSkirtHem = 0.83f;
constexpr float kLiningTop = 1.06f;
constexpr int kPleats = 18;

Levels shorts(const Anatomy& anatomy) {
    // Each section gives the distance down the leg, the half width, the front and the back.
    const Loft legOfShorts({{-0.16, 0.06, 0.08, -0.08},
                            {-0.04, 0.082, 0.102, -0.122},
                            {0.08, 0.1, 0.119, -0.127},
                            {0.22, 0.109, 0.128, -0.12},
                            {0.46, 0.108, 0.124, -0.112}});
    const Field solid = [&](Vec3 point) {
        const Vec3 local = anatomy.toLegSpace(point);
        // The creases fade in between 2 and 14 cm down the leg, so the seat stays smooth.
        const float creases =
            std::sin(local.y * 36 + local.x * 50 + 2 * std::sin(local.z * 25)) * ease(0.02f, 0.14f, local.y);
        const float seat = ellipsoid(point, {0, 1.13, -0.016}, {0.175, 0.18, 0.118});
        return join(seat, legOfShorts(local) + 0.0026f * creases, 0.03f);
    };
    // The smaller of the two margins decides, so cloth is kept only where it is both below the
    // waist cut and above the hem. Trimming before the reduction gives all levels the same edges.
    const MeshData dense = trimmed(
        meshField(solid, {{-0.32, 0.68, -0.17}, {0.32, 1.22, 0.16}}, 0.012f),
        [&](Vec3 point) { return std::min(1.18f - point.y, hemOfShorts(anatomy) - anatomy.toLegSpace(point).y); });
    Levels cloth = occluded(Levels::reduce(dense, 700), solid, 0.025f).map([](MeshData mesh) {
        for (Vertex& vertex : mesh.vertices) {
            // Multiplying keeps the occlusion already stored in alpha. From a height of 1.12
            // upwards, 55% of it is left.
            vertex.color.a *= 1 - 0.45f * ease(1.04f, 1.12f, vertex.position.y);
        }
        return mesh;
    });
    // The condition is positive only below a height of 1, so the leg openings get a hem and the
    // waist edge doesn't. The hem has to be added before printing and binding so that it receives
    // both.
    cloth +=
        hemOf(cloth, solid, {.thickness = 0.001f, .turnedIn = 0.04f, .where = [](Vec3 point) { return 1 - point.y; }});
    return bound(printedFlat(cloth, Garment::Bottoms), toBody(anatomy));
}

// `around` starts at the middle of the front and `up` runs from 0 at the hem to 1 at the waist.
// Pleats are flat at the waist and deepen towards the hem.
Vec3 skirtPoint(float around, float up, float pleatDepth) {
    const float angle = around * 2 * kPi;
    const float drop = 1 - up;
    // Half width, front and back.
    const Vec3 reach = bezier(Vec3(0.152, 0.094, 0.102), Vec3(0.24, 0.15, 0.196), Vec3(0.282, 0.18, 0.19), drop) *
                       (1 + pleatDepth * ease(0.15f, 1, drop) * std::cos(angle * kPleats));
    // The cosine is 1 at the front and -1 at the back, so the depth passes smoothly from reach.y
    // to reach.z round the sides.
    const float depth = glm::mix(reach.z, reach.y, 0.5f + 0.5f * std::cos(angle));
    return {std::sin(angle) * reach.x, glm::mix(kSkirtHem, kSkirtTop, up), std::cos(angle) * depth};
}

Levels skirt(const Anatomy& anatomy) {
    const Levels cloth([](Detail detail) {
        // At two columns to a pleat, neighbours lie half a pleat apart, on crest and valley in
        // turn. Fewer columns couldn't show the ripple, so the levels below Match leave it out.
        constexpr std::array kColumns{9, kPleats, 2 * kPleats, 4 * kPleats, 6 * kPleats};
        const float pleatDepth = detail < Detail::Match ? 0 : 0.036f;
        MeshData mesh = meshSheet(kColumns[static_cast<std::size_t>(detail)], steps(detail, 5, 2),
                                  [&](float u, float v) { return skirtPoint(u, v, pleatDepth); });
        for (Vertex& vertex : mesh.vertices) {
            // 0 on a crest and 1 in a valley. The shading fades out towards the waist, as the
            // pleats do; levels without pleats get one even, lighter shade.
            const float valley = 0.5f - 0.5f * std::cos(vertex.uv.x * 2 * kPi * kPleats);
            vertex.color.a = 1 - (detail < Detail::Match ? 0.15f : 0.4f * valley) * ease(0.85f, 0.3f, vertex.uv.y);
        }
        // The lining is taken from the shaded sheet, so this has to follow the loop above.
        if (detail != Detail::Distant)
            mesh.append(liningOf(trimmed(mesh, [](Vec3 point) { return kLiningTop - point.y; })));
        return mesh;
    });
    return bound(printedFlat(cloth, Garment::Bottoms), toSkirt(anatomy));
}

Levels underShorts(const Anatomy& anatomy) {
    const Field solid = [&](Vec3 point) {
        // Taking from the field moves the surface outwards: the cloth lies 4 mm off the body low
        // down, but sinks 2.5 cm into it from 1.08 up, which buries the cut top edge.
        return anatomy.lowerBody(point) - 0.004f * ease(1.05f, 0.95f, point.y) + 0.025f * ease(0.95f, 1.08f, point.y);
    };
    const MeshData dense = trimmed(
        meshField(solid, {{-0.27, 0.82, -0.16}, {0.27, 1.16, 0.14}}, 0.016f),
        [&](Vec3 point) { return std::min(1.11f - point.y, hemOfShorts(anatomy) - anatomy.toLegSpace(point).y); });
    return bound(dyedFrom(Levels::reduce(dense, 220), kit_atlas::kUnderwear, Garment::Bottoms), toBody(anatomy));
}

// A band of towelling or knitting round a limb, in that limb's space.
struct Cuff {
    // `from` and `to` are distances along this profile, and `thickness` is added outside it.
    const Loft& limb;
    std::function<Vec3(Vec3)> toFigure;
    float from;
    float to;
    float thickness;
    int rows = 3;
};

Levels pairOf(const Cuff& cuff) {
    return Levels([&](Detail detail) {
        const bool plain = detail == Detail::Distant;
        // The two extra rows are the turned-in edges. They also keep rows - 2, a divisor below,
        // above zero.
        const int rows = plain ? 1 : steps(detail, cuff.rows) + 2;
        return withMirrorImage(meshSheet(steps(detail, 8, 4), rows, [&](float u, float v) {
            // The first and last rows turn in, and are kept short.
            const float inner = plain ? v : glm::mix(v, std::clamp((v * rows - 1) / (rows - 2), 0.f, 1.f), 0.85f);
            // With 5 rows, v = 0 gives -0.4 of the thickness, inside the limb, and v = 0.2 already
            // gives all of it. At that second row `inner` is only 0.03, so the edge rises steeply.
            const float swell = cuff.thickness * (plain ? 1 : std::min(std::min(v, 1 - v) * rows * 1.4f - 0.4f, 1.f));
            const Loft::Section section = cuff.limb.at(glm::mix(cuff.from, cuff.to, inner));
            const float depth = (section.front - section.back) / 2 + swell;
            return cuff.toFigure({(section.halfWidth + swell) * std::cos(u * 2 * kPi), section.height,
                                  (section.front + section.back) / 2 + depth * std::sin(u * 2 * kPi)});
        }));
    });
}

Levels shoes(const Anatomy& anatomy) {
    // The last lies along z; its sections give the top and the bottom where others give the front and the back.
    const Loft last({{-0.092, 0.02, 0.1, 0},
                     {-0.07, 0.046, 0.148, -0.02},
                     {0, 0.054, 0.142, -0.03},
                     {0.055, 0.057, 0.138, -0.03},
                     {0.13, 0.064, 0.094, -0.025},
                     {0.2, 0.059, 0.072, -0.012},
                     {0.24, 0.042, 0.06, 0.004},
                     {0.258, 0.016, 0.044, 0.016}},
                    0.45f);
    const float size = anatomy.bySex(1.f, 0.9f);
    const Vec3 ankle(anatomy.rig().joints[Bone::RightFoot].x, 0, 0);
    const Field solid = [&](Vec3 point) {
        // Only width and length are scaled, so a smaller shoe is as high as a large one.
        const Vec3 local = (point - ankle) / Vec3(size, 1, size);
        // The last dips to 3 cm below the ground, and cutting it at zero height gives a flat sole.
        // The extra 5 mm near the ground make the sole stand out from the upper.
        return intersect(last({local.x, local.z, local.y}) - 0.005f * ease(0.042f, 0.032f, point.y), -point.y, 0.01f);
    };
    const MeshData dense = meshField(solid, {ankle - Vec3(0.09, 0.02, 0.12), ankle + Vec3(0.09, 0.18, 0.28)}, 0.008f);
    const Levels pair = Levels::reduce(dense, 230).map([&](MeshData mesh) {
        for (Vertex& vertex : mesh.vertices) {
            // The print is projected from the side. Dividing by size makes both sexes cover the
            // same stretch of it, and the floor on the height keeps the underside on the lowest
            // strip.
            const Vec2 fromSide = Vec2(vertex.position.z / size, -std::max(vertex.position.y, 0.006f)) * 100.f;
            const Vec2 texel = kit_atlas::coordinates(kit_atlas::kShoeOrigin + fromSide);
            vertex.uv = {texel, static_cast<float>(Garment::Footwear), 0};
        }
        // Mirroring comes after the print, so both shoes share it, and before the binding, which
        // tells left from right by the sign of x.
        return withMirrorImage(mesh);
    });
    return bound(pair, toShoes());
}

}  // namespace

float hemOfShorts(const Anatomy& anatomy) {
    return anatomy.bySex(0.35f, 0.22f);
}

float topOfSock(const Anatomy& anatomy) {
    return anatomy.bySex(0.79f, 0.85f);
}

Levels restOfKit(const Anatomy& anatomy) {
    const auto onLeg = [&](Vec3 point) { return anatomy.fromLegSpace(point); };
    const auto onArm = [&](Vec3 point) { return anatomy.fromArmSpace(point); };
    // Socks and wristbands are printed separately, as they use different places in the atlas, and
    // then bound together.
    Levels cuffs = printedFrom(pairOf({anatomy.legProfile(), onLeg, topOfSock(anatomy), 1.01f, 0.006f}),
                               kit_atlas::kSock, Garment::Footwear);
    cuffs += printedFrom(pairOf({anatomy.armProfile(), onArm, 0.57f, 0.65f, 0.009f, 1}), kit_atlas::kWristband,
                         Garment::Footwear);

    Levels kit = bound(cuffs, toBody(anatomy));
    kit += shoes(anatomy);
    kit += anatomy.isFemale() ? skirt(anatomy) : shorts(anatomy);
    if (anatomy.isFemale()) kit += underShorts(anatomy);
    return kit;
}

Levels armSleeves(const Anatomy& anatomy) {
    const auto onArm = [&](Vec3 point) { return anatomy.fromArmSpace(point); };
    // The sleeve runs 2 cm under the wristband, which starts at 0.57 and is 2 mm thicker, so the
    // sleeve's end is covered.
    const Levels sleeves = pairOf({anatomy.armProfile(), onArm, 0.15f, 0.59f, 0.007f, 9});
    return bound(dyedFrom(sleeves, kit_atlas::kUnderwear, Garment::Top), toBody(anatomy));
}

}  // namespace tennis::bake
