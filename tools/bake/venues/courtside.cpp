/*
 * Models the furniture and people beside the court and stands each one in its place. addCourtside
 * builds a prop at the origin, and its `put` turns and moves it, drops the triangles that cannot
 * be seen, bakes the venue's light into it and appends it under the prop's name. That order
 * matters, because both the hidden-triangle test and the light depend on the final position and
 * heading. Colours come mostly from the VenueStyle, so the same models suit every venue.
 */
#include "bake/common/mesh_tools.h"
#include "bake/venues/bowl.h"
#include "bake/venues/people.h"
#include "bake/venues/pieces.h"
#include "content/figures/still_poses.h"

// Each piece of furniture is modelled at the origin, facing +z.
namespace tennis::bake {
namespace {

constexpr Color kDark = rgb(0x20242e);
constexpr Color kOffWhite = rgb(0xf4f5f8);
constexpr std::array kBothSides{-1.0f, 1.0f};
constexpr float kKidScale = 0.78f;
// The people at the court are seen no taller than a fifth of the screen, even in the walk-on, where nearly half of
// their figure's triangles shape nothing that shows.
constexpr float kPersonTriangleShare = 0.6f;
constexpr float kOnTheGround = 0.01f;

// Feet apart, hands behind the back.
constexpr Pose kWaiting{.pelvis{0, 1.11, 0},
                        .rightFoot{{0.24, 0, 0.14}, 0, 12},
                        .leftFoot{{-0.24, 0, 0.14}, 0, -12},
                        .racket{{-0.3, 0.75, -0.24}, {-0.8, -0.5, -0.1}, {0, 0, -1}, {1, 0, -0.6}},
                        .freeArm{{-0.1, 1.1, -0.2}, {-1, 0, -0.6}}};

// Without what no camera sees: the triangles with no area, and those on the ground that face it or under it.
MeshData withoutHidden(const MeshData& mesh) {
    // Heights are compared with y = 0, so the mesh must already stand in its final place. Only
    // whole triangles are dropped: one that reaches from below the ground to above it is kept.
    MeshData seen = welded(mesh);
    std::vector<std::uint32_t> kept;
    for (std::size_t first = 0; first < seen.indices.size(); first += 3) {
        const std::array corners{seen.vertices[seen.indices[first]].position,
                                 seen.vertices[seen.indices[first + 1]].position,
                                 seen.vertices[seen.indices[first + 2]].position};
        const float top = std::max({corners[0].y, corners[1].y, corners[2].y});
        const bool facingDown = glm::cross(corners[1] - corners[0], corners[2] - corners[0]).y < 0;
        // A bench leg's underside at y = 0 goes by the first test. The second catches faces up to
        // 1 cm high, but only if they point down, so that thin things lying on the ground keep
        // their tops.
        if (top <= 0 || (top < kOnTheGround && facingDown)) continue;
        kept.insert(kept.end(), seen.indices.begin() + first, seen.indices.begin() + first + 3);
    }
    seen.indices = std::move(kept);
    return compacted(seen);
}

MeshData netPost(const VenueStyle& style) {
    const Color paint = style.venue.surface == CourtSurface::Grass ? style.frames : dimmed(style.wall, 1.3f);
    // With its centre and half height both 0.62, the post stands exactly on the ground and ends at
    // 1.24, where the knob sits.
    MeshData post = roundedBox({0, 0.62f, 0}, {0.06f, 0.62f, 0.06f}, 0.025f, paint);
    post.append(ellipsoid({0, 1.24f, 0}, {0.075f, 0.05f, 0.075f}, style.accent, 6));
    return post;
}

MeshData chairLegs(Color color) {
    constexpr int kRungs = 4;
    // Gives the point on a leg at a height, with x and z choosing the leg by sign. The legs lean
    // inwards: half the width is 0.52 at the ground and 0.36 at 1.6. Braces and rungs use the same
    // function, so their ends stay on the legs if the slope is changed.
    const auto leg = [](float x, float z, float height) {
        return Vec3(x * (0.52f - 0.1f * height), height, z * (0.62f - 0.14f * height) + 0.08f);
    };
    MeshData legs;
    for (const float x : kBothSides) {
        for (const float z : kBothSides) {
            legs.append(rod(leg(x, z, 0), leg(x, z, 1.6f), 0.035f, color));
        }
        legs.append(rod(leg(x, -1, 0.35f), leg(x, 1, 0.35f), 0.024f, color, 4));
    }
    // The rungs are on the front pair only, at 0.32, 0.64, 0.96 and 1.28, which leaves the next
    // step to be the seat at 1.6.
    for (int rung = 1; rung <= kRungs; ++rung) {
        const float height = 0.32f * static_cast<float>(rung);
        legs.append(rod(leg(-1, 1, height), leg(1, 1, height), 0.028f, color, 4));
    }
    return legs;
}

MeshData umpireChair(const VenueStyle& style) {
    const Color shell = dimmed(style.wall, 1.35f);
    MeshData chair = chairLegs(style.frames);
    // The seat's height must match the 1.6 at which chairLegs ends, and the umpire below is placed
    // 3 cm above it.
    chair.append(roundedBox({0, 1.6f, 0.14f}, {0.44f, 0.04f, 0.56f}, 0.03f, style.frames));
    chair.append(roundedBox({0, 2.16f, -0.36f}, {0.4f, 0.52f, 0.05f}, 0.05f, shell));
    for (const float side : kBothSides) {
        chair.append(roundedBox({side * 0.4f, 1.62f, -0.02f}, {0.03f, 0.6f, 0.4f}, 0.03f, shell));
        chair.append(roundedBox({side * 0.4f, 2.24f, 0.02f}, {0.055f, 0.025f, 0.42f}, 0.02f, style.frames));
        chair.append(ellipsoid({side * 0.43f, 1.66f, -0.02f}, {0.012f, 0.2f, 0.2f}, style.accent, 10));
        // The poles end at 3.42, the height of the canopy's centre, so their tips are hidden
        // inside it.
        chair.append(rod({side * 0.36f, 2.5f, -0.38f}, {side * 0.36f, 3.42f, -0.32f}, 0.018f, style.frames, 4));
    }
    chair.append(ellipsoid({0, 3.42f, 0.05f}, {0.56f, 0.1f, 0.62f}, glm::mix(style.wallCap, kOffWhite, 0.2f), 10));
    chair.append(roundedBox({0, 2.3f, 0.42f}, {0.2f, 0.015f, 0.12f}, 0.012f, kDark));
    const MeshData umpire =
        person({.pose = poses::kSitting, .hair = rgb(0x8c8884), .shirt = rgb(0xdce8f8), .shorts = rgb(0xd8cca8)}, false,
               kPersonTriangleShare);
    chair.append(placed(umpire, {0, 1.63f, -0.12f}, 0, 0.9f));
    return chair;
}

MeshData racketBag(Color color) {
    MeshData bag = ellipsoid({0.2f, 0.16f, 0}, {0.36f, 0.19f, 0.2f}, color);
    bag.append(roundedBox({-0.18f, 0.14f, 0}, {0.36f, 0.14f, 0.13f}, 0.09f, color));
    // The stripe is an ellipsoid slightly fatter than the bag, so only a band of it shows. At x =
    // 0.12 the bag reaches about 0.195 to the side and the stripe 0.21.
    bag.append(ellipsoid({0.12f, 0.17f, 0}, {0.07f, 0.2f, 0.21f}, kOffWhite));
    return bag;
}

// `kit` colours only the racket bag, which is what tells the two players' benches apart.
MeshData bench(const VenueStyle& style, Color kit) {
    const Color cushion = glm::mix(style.seats, style.wall, 0.25f);
    MeshData bench = roundedBox({0, 0.46f, 0}, {0.85f, 0.06f, 0.27f}, 0.05f, cushion);
    bench.append(roundedBox({0, 0.8f, -0.27f}, {0.85f, 0.2f, 0.05f}, 0.05f, cushion));
    for (const float side : kBothSides) {
        const float x = side * 0.88f;
        bench.append(rod({x, 0, -0.3f}, {x, 0.95f, -0.32f}, 0.03f, style.frames, 5));
        bench.append(rod({x, 0, 0.26f}, {x, 0.68f, 0.24f}, 0.03f, style.frames, 5));
        bench.append(rod({x, 0.68f, -0.3f}, {x, 0.68f, 0.27f}, 0.034f, style.frames, 5));
    }
    // A towel over the seat and another over the back. The second is 0.07 deep against the
    // cushion's 0.05, so it shows on both sides.
    bench.append(roundedBox({0.35f, 0.53f, 0.02f}, {0.22f, 0.025f, 0.27f}, 0.02f, kOffWhite));
    bench.append(roundedBox({0.35f, 0.84f, -0.27f}, {0.22f, 0.185f, 0.07f}, 0.05f, kOffWhite));
    bench.append(placed(racketBag(kit), {-0.2f, 0, 0.62f}, 8));
    for (const float x : {0.6f, 0.78f}) {
        bench.append(rod({x, 0, 0.5f}, {x, 0.22f, 0.5f}, 0.045f, rgb(0x9cd8f8), 5));
        bench.append(ellipsoid({x, 0.23f, 0.5f}, {0.045f, 0.07f, 0.045f}, kOffWhite, 4));
    }
    return bench;
}

MeshData cooler(const VenueStyle& style) {
    MeshData cooler = roundedBox({0, 0.27f, 0}, {0.34f, 0.27f, 0.25f}, 0.06f, style.accent);
    cooler.append(roundedBox({0, 0.56f, 0}, {0.36f, 0.045f, 0.27f}, 0.04f, kOffWhite));
    return cooler;
}

MeshData televisionCamera() {
    constexpr Vec3 kHead{0, 1.25f, 0};
    MeshData camera = roundedBox(kHead + Vec3(0, 0.16f, -0.05f), {0.12f, 0.15f, 0.26f}, 0.04f, rgb(0x4c5260));
    camera.append(roundedBox(kHead + Vec3(0, 0.16f, 0.36f), {0.11f, 0.11f, 0.18f}, 0.05f, rgb(0xd8dce4)));
    camera.append(roundedBox(kHead + Vec3(0, 0.16f, 0.55f), {0.14f, 0.13f, 0.04f}, 0.02f, kDark));
    // Three tripod legs, 120 degrees apart, run from a circle of 0.45 m on the ground to the head.
    for (const float heading : {0.0f, 120.0f, 240.0f}) {
        camera.append(rod(fromEuler({0, heading, 0}) * Vec3(0, 0, 0.45f), kHead, 0.028f, kDark, 4));
    }
    // A copy, so that lowering the hips does not change the shared pose.
    Pose filming = poses::kReady;
    filming.pelvis.y = 1.04f;
    const MeshData cameraOperator =
        person({.pose = filming, .skin = rgb(0xb47c54), .shirt = rgb(0x384050), .shorts = kDark, .cap = kDark}, false,
               kPersonTriangleShare);
    camera.append(placed(cameraOperator, {0, 0, -0.78f}, 0, 0.88f));
    return camera;
}

MeshData ballKid(const VenueStyle& style, Sex sex, const Pose& pose, Color skin) {
    const MeshData kid = person({.sex = sex,
                                 .pose = pose,
                                 .skin = skin,
                                 .shirt = style.kidsShirt,
                                 .shorts = dimmed(style.wall, 1.3f),
                                 .cap = style.kidsShirt},
                                false, kPersonTriangleShare);
    // Scaled about the origin on the ground, so the feet stay down; the waiting pose's hips go
    // from 1.11 to about 0.87.
    return placed(kid, Vec3(0), 0, kKidScale);
}

}  // namespace

// The names bind to kCourtsideProps by position, so reordering that list would put models under
// the wrong names, and a change in its length would not compile.
void addCourtside(Pieces& pieces, const VenueStyle& style) {
    const auto& [umpirePost, chair, nearBench, farBench, icebox, kidsPost, netKid, tvCamera, leftKid, rightKid] =
        kCourtsideProps;
    // From the middle of the net.
    const auto put = [&](std::string_view prop, const MeshData& mesh, float x, float z, float heading) {
        const MeshData inPlace = placed(mesh, TennisSpace::middleMiddle + Vec3(x, 0, z), heading);
        pieces[std::string(prop)].append(lit(withoutHidden(inPlace), style.venue.light));
    };
    // The post is 0.06 from its middle to its face, so at 6.26 it just touches the end of the net
    // at 6.2.
    put(umpirePost, netPost(style), -6.26f, 0, 0);
    // Models face +z and a heading of 90 turns them to +x, so what stands at negative x looks
    // towards the court.
    put(chair, umpireChair(style), -7.7f, 0, 90);
    put(nearBench, bench(style, rgb(0xf0502a)), -9.2f, 3, 90);
    put(farBench, bench(style, rgb(0x30a0e8)), -9.2f, -3.4f, 90);
    put(icebox, cooler(style), -9.3f, 1.2f, 90);
    put(kidsPost, netPost(style), 6.26f, 0, 0);
    put(netKid, ballKid(style, Sex::Male, poses::kCrouching, rgb(0x8a5a3c)), 7.2f, 0.4f, -80);
    put(tvCamera, televisionCamera(), 8.7f, -1.6f, -62);
    put(leftKid, ballKid(style, Sex::Female, kWaiting, rgb(0xeab592)), 9.1f, -15.9f, -14);
    put(rightKid, ballKid(style, Sex::Male, kWaiting, rgb(0xd49a72)), -9.1f, -15.9f, 14);
}

}  // namespace tennis::bake
