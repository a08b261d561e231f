/*
 * Models the racket from swept tubes and sheets, and the ball as a sphere. One half of the hoop,
 * throat and strings is computed and then mirrored, while the handle, which spans the middle, is
 * added whole. Frame and strings are built in the racket's own space, moved into the figure's and
 * bound to the racket bone, so they follow it rigidly; the ball stays around its own origin.
 */
#include "bake/athletes/racket.h"

#include "bake/athletes/binding.h"
#include "bake/common/mesh_tools.h"

namespace tennis::bake {
namespace {

// The layout of assets/athletes/racket.svg. Each strip runs away from the hand towards the right.
constexpr Vec2 kAtlasSize{200, 100};
constexpr Rect kHoop{2, 2, 196, 44};
constexpr Rect kThroat{2, 52, 196, 20};
constexpr Rect kHandle{2, 78, 156, 20};
// Has no size, so painted puts every vertex of the strings on this one point of the atlas.
constexpr Rect kStrings{180, 88, 0, 0};

constexpr float kHandleTop = 0.135f;
constexpr Vec2 kStringSpacing{0.019f, 0.022f};
constexpr float kBallRadius = 0.06f;

MeshData painted(MeshData tube, const Rect& strip) {
    for (Vertex& vertex : tube.vertices) {
        // The tube's v runs along the strip's length, hence the swap. On kHoop, uv (0.5, 0.25)
        // lands at (2 + 196 * 0.25, 2 + 44 * 0.5) = (51, 24). uv.z and uv.w pass through, which
        // racketStrings relies on.
        const Vec2 point = strip.min() + strip.size() * Vec2(vertex.uv.y, vertex.uv.x);
        vertex.uv = {drawingToTexture(point, kAtlasSize), vertex.uv.z, vertex.uv.w};
    }
    return tube;
}

// From the bottom of the hoop at 0 to its tip at 1. The head is a little wider towards the tip.
Vec3 hoopPoint(float t) {
    const float angle = t * kPi;
    // The widening factor is about 0.95 at t = 0.25, 1 at the middle and 1.05 at t = 0.75. x is 0
    // at both ends, where the mirrored half joins.
    return {kRacketHeadRadii.x * std::sin(angle) * (1 - 0.07f * std::cos(angle)),
            kRacketReach - kRacketHeadRadii.y * std::cos(angle), 0};
}

Vec3 throughStrings(Vec3) {
    return {0, 0, 1};
}

MeshData halfFrame(Detail detail) {
    // From afar a frame of true thickness would break up into dots.
    const Vec2 beam = detail > Detail::Match ? Vec2(0.0085f, 0.014f) : Vec2(0.014f, 0.016f);
    const int sides = steps(detail, 4, 3);
    // Starts 1.5 cm below kHandleTop, inside the handle, and ends on the hoop's own curve, so
    // neither joint leaves a gap.
    const auto throat = [](float t) { return bezier(Vec3(0.006, 0.12, 0), Vec3(0.012, 0.27, 0), hoopPoint(0.29f), t); };
    MeshData mesh =
        painted(meshTube(sides, steps(detail, 11, 5), {hoopPoint, [&](float) { return beam; }, throughStrings}), kHoop);
    mesh.append(painted(
        meshTube(sides, steps(detail, 4), {throat, [&](float) { return beam * 0.92f; }, throughStrings}), kThroat));
    return mesh;
}

MeshData handle(Detail detail) {
    const auto path = [](float t) {
        // The linear tenth keeps the rings moving upwards where the ease is flat, so they don't
        // coincide.
        return Vec3(0, glm::mix(kRacketButt, kHandleTop, ease(0.02f, 1, t) * 0.9f + t * 0.1f), 0);
    };
    const auto radii = [](float t) {
        // Almost nothing at t = 0, which closes the butt; the 1e-4 keeps that ring from collapsing
        // into a point.
        return Vec2(ease(0, 0.04f, t) * (0.0175f + 0.005f * ease(0.25f, 0.1f, t) - 0.003f * ease(0.8f, 1, t)) + 1e-4f);
    };
    return painted(meshTube(steps(detail, 5, 3), steps(detail, 6, 2), {path, radii, throughStrings}), kHandle);
}

Levels inHand(const Levels& piece, const Rig& rig) {
    const Levels placed = piece.map([&](MeshData mesh) {
        mesh.transform(rig.racketToFigure());
        return mesh;
    });
    return bound(placed, toBone(Bone::Racket));
}

}  // namespace

Levels racketFrame(const Rig& rig) {
    const Levels frame([](Detail detail) {
        MeshData mesh = withMirrorImage(halfFrame(detail));
        mesh.append(handle(detail));
        return mesh;
    });
    return inHand(frame, rig);
}

Levels racketStrings(const Rig& rig) {
    const Levels strings([](Detail detail) {
        MeshData mesh = withMirrorImage(meshSheet(steps(detail, 11, 5), 1, [](float u, float v) {
            return glm::mix(hoopPoint(u), Vec3(0, kRacketReach, 0), v);
        }));
        for (Vertex& vertex : mesh.vertices) {
            // z and w count string spacings from the racket's origin: x = 0.095 gives 5. They are
            // set after the mirroring, so the pattern runs on across the middle.
            vertex.uv = {0, 0, Vec2(vertex.position) / kStringSpacing};
        }
        return painted(mesh, kStrings);
    });
    return inHand(strings, rig);
}

MeshData heldBall() {
    return meshSheet(12, 8, [](float u, float v) {
        const float girth = std::sin(v * kPi);
        return Vec3(std::sin(u * 2 * kPi) * girth, -std::cos(v * kPi), std::cos(u * 2 * kPi) * girth) * kBallRadius;
    });
}

}  // namespace tennis::bake
