/*
 * Builds caps and scarves as sheets and tubes over a given head, and binds them wholly to the
 * head's bone. Most points are set down through head.place, so a piece follows the skull, with
 * rimAt as the common edge. Each sheet starts with u and v from 0 to 1, which printed() turns into
 * a place in the atlas before the pieces are appended to one mesh.
 */
#include "bake/athletes/headwear.h"

#include "bake/athletes/binding.h"
#include "bake/common/mesh_tools.h"

namespace tennis::bake {
namespace {

// The layout of assets/athletes/headwear.svg.
constexpr Vec2 kAtlasSize{360, 200};
constexpr Rect kCrown{0, 2, 360, 96};
constexpr Rect kPeak{4, 104, 172, 52};
constexpr Rect kUnderPeak{184, 104, 72, 52};
constexpr Rect kTail{264, 104, 92, 52};
constexpr Rect kBand{0, 164, 360, 34};

constexpr float kScarfLift = 0.0105f;
constexpr float kCapLift = 0.014f;
constexpr float kPeakHalfAngle = 66;

// Both axes are flipped: u = 0, v = 0 lands on the patch's right bottom corner. It overwrites the
// sheet's own coordinates, so it must run just once on each sheet.
MeshData printed(MeshData sheet, const Rect& patch, float openness = 1) {
    for (Vertex& vertex : sheet.vertices) {
        const Vec2 point = patch.max() - patch.size() * Vec2(vertex.uv);
        vertex.uv = {drawingToTexture(point, kAtlasSize), 0, 0};
        vertex.color.a = openness;
    }
    return sheet;
}

// The front panels are stiffened, and stand up above the forehead.
MeshData crown(const Head& head, Detail detail) {
    // Coarse facets cut inside the curve they stand for. With 7 of them round a radius of 12 cm,
    // the middle of each lies 0.12 * (1 - cos 25.7°), or 12 mm, too deep.
    const float roomForFacets = detail < Detail::Match ? 0.012f : 0;
    return meshSheet(steps(detail, 18, 7), steps(detail, 5, 2), [&](float u, float v) {
        const float around = aroundAt(u);
        const float front = ease(100, 0, std::abs(around));
        const float swell = 0.006f * ease(0, 0.3f, v) + 0.016f * front * std::sin(std::pow(std::abs(v), 0.8f) * kPi);
        // Stopping at 89.9 degrees keeps the last ring from shrinking to a single point.
        return head.place({around, glm::mix(rimAt(around) - 1, 89.9f, v), kCapLift + swell + roomForFacets});
    });
}

// Runs from the skin at the rim out to the crown's lower edge, one degree further down, and so
// closes the gap between cap and head.
MeshData sweatband(const Head& head, Detail detail) {
    return meshSheet(steps(detail, 18), 1, [&](float u, float v) {
        return head.place({aroundAt(u), rimAt(aroundAt(u)) - v, kCapLift * v});
    });
}

Vec3 peakPoint(const Head& head, float across, float inwards) {
    const float side = across * 2 - 1;
    const float around = side * kPeakHalfAngle;
    // The reach is greatest in the middle and nearly nothing at the corners. There 1.0001 leaves
    // 0.0001^0.62 = 0.003 of it, so the sheet does not quite collapse, and the max keeps pow from
    // a negative base.
    const float reach = std::pow(std::max(1.0001f - side * side, 0.f), 0.62f) * (1 - inwards);
    return head.place({around, rimAt(around), kCapLift - 0.003f}) +
           Vec3(0, -0.004f - 0.026f * side * side, 0.094f) * reach;
}

MeshData peak(const Head& head, Detail detail) {
    constexpr Vec3 kThickness{0, 0.0055, 0};
    const int columns = steps(detail, 10, 3);
    const MeshData top = meshSheet(columns, steps(detail, 2), [&](float u, float v) { return peakPoint(head, u, v); });
    MeshData underside = insideOut(top);
    for (Vertex& vertex : underside.vertices) {
        vertex.position -= kThickness;
    }
    MeshData mesh = printed(top, kPeak);
    mesh.append(printed(underside, kUnderPeak, 0.55f));
    if (detail == Detail::Distant) return mesh;
    // A strip along the outer edge joins the underside, at v = 0, to the top, at v = 1.
    mesh.append(
        printed(meshSheet(columns, 1, [&](float u, float v) { return peakPoint(head, u, 0) - kThickness * (1 - v); }),
                kUnderPeak));
    return mesh;
}

MeshData knob(Vec3 centre, Vec3 radii, Detail detail) {
    return meshSheet(steps(detail, 5, 3), steps(detail, 3, 2), [&](float u, float v) {
        return centre + ScalpPoint{aroundAt(u), v * 180 - 90}.direction() * radii;
    });
}

MeshData band(const Head& head, Detail detail) {
    const int rows = steps(detail, 2) + 2;
    return meshSheet(steps(detail, 20, 7), rows, [&](float u, float v) {
        // The first and last rows are hems that drop to the skin. With 4 rows the heights are 0,
        // 0.05, 0.5, 0.95 and 1, so each hem takes only a twentieth of the width. There are at
        // least 3 rows, so the divisor is never zero.
        const float height = glm::mix(v, std::clamp((v * rows - 1) / (rows - 2), 0.f, 1.f), 0.8f);
        const float lift = kScarfLift * std::min(std::min(v, 1 - v) * rows, 1.f);
        const float around = aroundAt(u);
        return head.place({around, rimAt(around) + glm::mix(-kScarfBelowRim, kScarfAboveRim, height), lift});
    });
}

MeshData scarfTail(Vec3 knot, float side, Detail detail) {
    // The tails differ in length: 15 cm on the +x side and 11 cm on the other.
    const Vec3 tip(0.05f * side, -0.13f - 0.02f * side, -0.035f);
    return meshTube(
        4, steps(detail, 4, 2),
        {.path = [&](float t) { return knot + bezier(Vec3(0), Vec3(0.035f * side, -0.02f, -0.04f), tip, t); },
         .radii =
             [](float t) {
                 return Vec2(0.02f, 0.003f) * (0.3f + std::sin(t * t * kPi * 0.9f + 0.3f)) * ease(1.02f, 0.8f, t);
             },
         .up = [](Vec3) { return Vec3(0, 0.4f, -1); }});
}

}  // namespace

// 19 degrees at the forehead, 3 above the ears and -13 at the nape.
float rimAt(float around) {
    return 3 + 16 * std::cos(glm::radians(around));
}

Levels capMesh(const Head& head) {
    const Levels cap([&](Detail detail) {
        MeshData mesh = printed(crown(head, detail), kCrown);
        mesh.append(peak(head, detail));
        if (detail > Detail::Match) {
            mesh.append(printed(sweatband(head, detail), kUnderPeak, 0.4f));
            mesh.append(
                printed(knob(head.place({0, 90, kCapLift + 0.006f}), {0.009, 0.005, 0.009}, detail), kUnderPeak));
        }
        return mesh;
    });
    return bound(cap, toBone(Bone::Head));
}

Levels scarfMesh(const Head& head) {
    const Vec3 knot = head.place({180, rimAt(180) + 1, kScarfLift + 0.008f});
    const Levels scarf([&](Detail detail) {
        MeshData mesh = printed(band(head, detail), kBand);
        mesh.append(printed(knob(knot, {0.019, 0.016, 0.014}, detail), kTail, 0.85f));
        for (const float side : {-1.f, 1.f}) {
            mesh.append(printed(scarfTail(knot, side, detail), kTail));
        }
        return mesh;
    });
    return bound(scarf, toBone(Bone::Head));
}

}  // namespace tennis::bake
