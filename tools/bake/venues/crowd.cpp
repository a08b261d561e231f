/*
 * Makes the crowd in two parts: an atlas with pictures of each kind from several sides, and per
 * sector a mesh of billboards that refer to it. crowdAtlas models every kind, lays the views out
 * in cells and has flatPicture shoot them; crowdOutline then measures how much of each cell is
 * filled. crowdSector seats the billboards row by row. All of them share the cell layout given by
 * cellOf and the kind numbers below, so a change to either affects both atlas and meshes. Random
 * numbers have fixed seeds, which makes a bake repeatable.
 */
#include "bake/venues/crowd.h"

#include <algorithm>
#include <cmath>

#include "bake/venues/bowl.h"
#include "bake/venues/flat_picture.h"
#include "bake/venues/people.h"
#include "content/figures/still_poses.h"
#include "engine/base/random.h"

namespace tennis::bake {
namespace {

// Each kind takes one cell per facing. The last two kinds are the empty seat and the flowers, and
// all the numbers below them are spectators.
constexpr int kKindCount = kCrowdAtlasColumns * kCrowdAtlasRows / kCrowdFacingCount;
constexpr int kSpectatorKinds = kKindCount - 2;
constexpr int kEmptySeat = kKindCount - 2;
constexpr int kFlowers = kKindCount - 1;
constexpr int kCheeringKind = 0;

constexpr Vec2 kCellMetres{1.35f, 1.8f};
// About 71 pixels to the metre both ways; the two cell sizes must keep the same proportions or the
// pictures will be stretched.
constexpr glm::ivec2 kCellPixels{96, 128};
constexpr float kCellFoot = 0.1f;  // the row in front hides whatever is lower
constexpr float kSeatSpacing = 0.68f;

constexpr std::array kShirts{0xf4f4f0, 0xd8584a, 0x36508c, 0xecd078, 0xfafaff, 0x78b0dc, 0x30364a, 0x62a080,
                             0xeeb0b8, 0xe4dcc8, 0xec9050, 0xffffff, 0xa4c0e4, 0x8a5a88, 0xc4c8d0, 0xe8ecf4};
constexpr std::array kTrousers{0x34405c, 0xd0c4a4, 0x282c38, 0x58708c, 0xe8e8e8};
constexpr std::array kSkins{0xeab592, 0xd49a72, 0x8a5a3c, 0xf0c4a4, 0xb47c54, 0xe4ac84, 0x6c442c};
constexpr std::array kHair{0x3c2a1c, 0x1c1818, 0xc09850, 0x744422, 0xa8a8a8, 0x2a1c14};

template <std::size_t N>
Color pick(const std::array<int, N>& colors, int index) {
    // Wraps round, so any index from zero up is allowed: 17 picks shirt 1 of the 16.
    return rgb(colors[index % N]);
}

Pose spectatorPose(int kind, RandomGenerator& random) {
    Pose pose = poses::kSitting;
    pose.head.y = random.range(-18.0f, 18.0f);
    pose.chest = {random.range(-6.0f, 18.0f), random.range(-10.0f, 10.0f), random.range(-5.0f, 5.0f)};
    // The first match wins. Kind 7 would fit both later tests and claps, while 2 and 12 rest their
    // chins. The random turns are drawn before this, so each pose uses the same count of numbers.
    if (kind == kCheeringKind) {
        pose.freeArm = {{-0.3f, 1.72f, 0.14f}, {-1, 0, 0}};
    } else if (kind % 4 == 3) {  // clapping
        pose.freeArm = {{-0.08f, 1, 0.36f}, {-1, -1, -0.3f}};
        pose.racket = {{-0.1f, 1.5f, 0.66f}, {-0.2f, 0.8f, 0.4f}, {-1, 0, 0}, {1, -1, -0.3f}};
    } else if (kind % 5 == 2) {  // chin in hand
        pose.freeArm = {{-0.08f, 1.16f, 0.28f}, {-0.3f, -1, 0.3f}};
    }
    return pose;
}

MeshData seat(const VenueStyle& style) {
    MeshData seat = roundedBox({0, 0.84f, -0.25f}, {0.33f, 0.27f, 0.04f}, 0.04f, style.seats);
    seat.append(roundedBox({0, 0.45f, 0}, {0.33f, 0.05f, 0.27f}, 0.04f, dimmed(style.seats, 0.85f)));
    return seat;
}

MeshData spectator(const VenueStyle& style, int kind, RandomGenerator& random) {
    BystanderDefinition definition{.sex = kind % 2 == 1 ? Sex::Female : Sex::Male,
                                   .pose = spectatorPose(kind, random),
                                   .skin = pick(kSkins, kind),
                                   .hair = pick(kHair, kind / 2 + kind),
                                   .shirt = pick(kShirts, kind),
                                   .shorts = pick(kTrousers, kind)};
    const bool daytime = style.roof != RoofKind::Floodlit;
    // By day every third kind wears a cap, under floodlights every seventh. The cap's colour comes
    // from another place in the list than the shirt's: kind 2 has shirt 2 and cap 9.
    if (kind % (daytime ? 3 : 7) == 2) definition.cap = pick(kShirts, kind * 4 + 1);
    MeshData mesh = person(definition, daytime && kind % 3 == 1);
    mesh.append(seat(style));
    return mesh;
}

MeshData flowerBush(const VenueStyle& style, RandomGenerator& random) {
    MeshData bush;
    for (int blob = 0; blob < 170; ++blob) {
        // The pitch runs from nearly straight up to a little below level, as the bush's underside
        // needs no leaves.
        const Vec3 direction = fromEuler({random.range(-80.0f, 25.0f), random.range(0.0f, 360.0f), 0}) * Vec3(0, 0, 1);
        const Vec3 place = Vec3(0, 0.42f, 0.2f) + direction * Vec3(0.36f, 0.42f, 0.36f);
        // Two blobs in five are blooms, 68 of the 170. They are smaller than the leaves but pushed
        // 6 cm outwards so that they stand clear of them.
        const bool bloom = blob % 5 < 2;
        const Color leaf = dimmed(rgb(0x5ca44c), random.range(0.65f, 1.1f));
        bush.append(ellipsoid(place + direction * (bloom ? 0.06f : 0), Vec3(bloom ? 0.07f : 0.1f),
                              bloom ? style.flowers[blob % 2] : leaf, 6));
    }
    for (Vertex& vertex : bush.vertices) {
        // Even a normal pointing straight down ends up pointing upwards, and because 1.2 is more
        // than a unit normal's length the sum cannot be zero.
        vertex.normal = glm::normalize(vertex.normal + Vec3(0, 1.2f, 0));  // leaves let the light through
    }
    return bush;
}

// Of the front view, from the atlas's bottom left.
Vec2 cellOf(int kind) {
    // The division is between integers, so a kind's views are stacked in one column: its other
    // facings are in the rows directly above. Kind kCrowdAtlasColumns is back in column 0,
    // kCrowdFacingCount rows up.
    return {kind % kCrowdAtlasColumns, kind / kCrowdAtlasColumns * kCrowdFacingCount};
}

// Turned towards the right, and tipped forwards because the cameras look down on the crowd.
MeshData inCell(MeshData model, int kind, int facing) {
    const Vec2 foot = (cellOf(kind) + Vec2(0.5f, facing)) * kCellMetres - Vec2(0, kCellFoot);
    const Quat turn = fromEuler({-10, 0, 0}) * fromEuler({0, 180 - kCrowdFacingStep * static_cast<float>(facing), 0});
    // Subtracting the turned offset puts the model's point 0.2 in front of its origin on `foot`,
    // so each view turns about that point and stays centred in its cell.
    model.transform(composeMatrix(Vec3(foot, 0) - turn * Vec3(0, 0, 0.2f), turn, Vec3(1)));
    for (Vertex& vertex : model.vertices) {
        const float height = vertex.position.y - foot.y;
        vertex.color.a *= glm::mix(0.3f, 1.0f, glm::smoothstep(0.2f, 1.1f, height));
        // Keeps everything at least 3 cm, about two pixels, above the cell's lower edge, so
        // nothing spills into the picture below. What would hang lower is flattened onto that
        // height.
        vertex.position.y = std::max(vertex.position.y, foot.y + kCellFoot + 0.03f);
    }
    return model;
}

struct Billboard {
    Vec3 foot;
    int kind;
    float scale;
    Color light;
};

MeshData billboardMesh(const Billboard& billboard, Vec3 facing, float phase) {
    // The empty top of a cell is left out.
    const float used = billboard.kind == kCheeringKind ? 0.99f : billboard.kind < kSpectatorKinds ? 0.9f : 0.62f;
    const Vec2 cells(kCrowdAtlasColumns, kCrowdAtlasRows);
    MeshData mesh{.indices = {0, 2, 1, 1, 2, 3}};
    // Both vertices of a pair have the same position, on the card's middle line. Their sideways
    // offset is passed in the third texture coordinate, the card's facing in the normal, and the
    // fourth coordinate is zero for the feet and for empty seats.
    for (const float up : {0.0f, used}) {
        for (const float side : {-0.5f, 0.5f}) {
            const float sway = up > 0 && billboard.kind != kEmptySeat ? phase : 0;
            mesh.vertices.push_back({.position = billboard.foot + kUp * (up * kCellMetres.y * billboard.scale),
                                     .normal = facing,
                                     .uv = {(cellOf(billboard.kind) + Vec2(0.5f, up)) / cells,
                                            side * kCellMetres.x * billboard.scale, sway},
                                     .color = billboard.light});
        }
    }
    return mesh;
}

// Evenly spaced along a ring, far to near.
std::vector<Vec3> placesAlong(const Sector& sector, Level level, float spacing) {
    // Rounded down, so places are never closer than `spacing`, and a stretch shorter than that
    // gets none. A length of 11.93 at 0.68 gives 17 places 0.70 apart, the first half a step from
    // the corner.
    const float count = std::floor(sector.length(level.out) / spacing);
    std::vector<Vec3> places;
    for (float index = 0.5f; index < count; ++index) {
        places.push_back(sector.at(level, index / count));
    }
    std::ranges::stable_sort(places, {}, [](Vec3 place) { return place.z; });
    return places;
}

void addRow(std::vector<Billboard>& crowd, const Sector& sector, Level level, Color light, RandomGenerator& random) {
    for (const Vec3& place : placesAlong(sector, level, kSeatSpacing)) {
        const float blocks = sector.blocksAlong(place);
        // Leaves aisles 1.5 m wide. At 1.05 blocks a place is 0.45 m from the aisle's middle and
        // is skipped; at 1.1 it is 0.9 m away and stays.
        if (std::abs(blocks - std::round(blocks)) * kBlockLength < 0.75f) continue;
        const bool taken = random.value() > 0.08f;
        crowd.push_back({.foot = place,
                         .kind = taken ? random.range(0, kSpectatorKinds) : kEmptySeat,
                         .scale = random.range(0.82f, 0.92f),
                         .light = dimmed(light, random.range(0.88f, 1.0f))});
    }
}

}  // namespace

Image crowdOutline(const Image& atlas) {
    constexpr int kMarginPixels = 3;  // the coarser mip levels spread the picture a little
    Image outline(kCrowdAtlasColumns, kCrowdAtlasRows, Color(1));
    for (int row = 0; row < kCrowdAtlasRows; ++row) {
        for (int column = 0; column < kCrowdAtlasColumns; ++column) {
            // Holds the left and right edges, starting at the middle. A cell with nothing in it
            // keeps 48 for both and so ends up with a sliver from 127/255 to 128/255.
            glm::ivec2 shown(kCellPixels.x / 2);
            for (int y = 0; y < kCellPixels.y; ++y) {
                for (int x = 0; x < kCellPixels.x; ++x) {
                    if (atlas.pixel(column * kCellPixels.x + x, (kCrowdAtlasRows - 1 - row) * kCellPixels.y + y).a >
                        0) {
                        shown = {std::min(shown.x, x - kMarginPixels), std::max(shown.y, x + 1 + kMarginPixels)};
                    }
                }
            }
            const Vec2 edges = Vec2(glm::clamp(shown, 0, kCellPixels.x)) / static_cast<float>(kCellPixels.x);
            // Rounded outwards to what a byte holds.
            const Vec2 stored(std::floor(edges.x * 255) / 255, std::ceil(edges.y * 255) / 255);
            // Pictures between pixels 20 and 70 give edges 17 and 74, stored as 45/255 and
            // 197/255. The row is counted from the bottom, as in cellOf, and flipped to the
            // image's order for both reading and writing.
            outline.setPixel(column, kCrowdAtlasRows - 1 - row, Color(stored, 0, 1));
        }
    }
    return outline;
}

Image crowdAtlas(Studio& studio, const VenueStyle& style) {
    RandomGenerator random(7);
    MeshData models;
    for (int kind = 0; kind < kKindCount; ++kind) {
        // Modelled once per kind, outside the loop over facings, so that every view shows the same
        // person in the same pose.
        const MeshData model = kind == kFlowers     ? flowerBush(style, random)
                               : kind == kEmptySeat ? seat(style)
                                                    : spectator(style, kind, random);
        for (int facing = 0; facing < kCrowdFacingCount; ++facing) {
            models.append(inCell(model, kind, facing));
        }
    }
    // Half of the billboards are mirrored, so the light comes from straight above the camera.
    VenueLight light = kHarbour.light;
    light.towardsSun = {0, 0.7f, -0.7f};
    light.ground = Vec3(0.42f, 0.42f, 0.46f);
    const glm::ivec2 cells(kCrowdAtlasColumns, kCrowdAtlasRows);
    return flatPicture(studio, lit(std::move(models), light), Vec2(cells) * kCellMetres, cells * kCellPixels);
}

MeshData crowdSector(const VenueStyle& style, int tierIndex, int sectorIndex) {
    const Sector sector(sectorIndex);
    if (tierIndex > 0 && !sector.isBuiltUp()) return {};
    // tierIndex is not checked, so it must be below the number of tiers that tiersOf returns for
    // this style.
    const Tier tier = tiersOf(style)[tierIndex];
    const Color light = dimmed(style.crowdLight, sector.brightness(style.venue.light));
    // Each pair of tier and sector has its own seed, so a sector comes out the same whatever else
    // is baked.
    RandomGenerator random(tierIndex * kCrowdSectorCount + sectorIndex);

    std::vector<Billboard> crowd;
    // From the back row to the front, with the half placing people in the middle of a row's depth:
    // seven rows run from 6.5 to 0.5. The flowers follow because they stand in front of the first
    // row. The order of `crowd` becomes the order of the triangles, so it must not be changed
    // afterwards.
    for (float row = static_cast<float>(tier.rows) - 0.5f; row > 0; --row) {
        addRow(crowd, sector, tier.row(row), dimmed(light, tier.brightness(row)), random);
    }
    if (tierIndex == 0 && style.hasFlowers()) {
        for (const Vec3& place : placesAlong(sector, {0.42f, kWallHeight - 0.08f}, sector.isSide() ? 0.6f : 0.45f)) {
            crowd.push_back({.foot = place, .kind = kFlowers, .scale = random.range(0.55f, 0.7f), .light = light});
        }
    }
    MeshData mesh;
    for (const Billboard& billboard : crowd) {
        mesh.append(billboardMesh(billboard, sector.inwards(), random.range(1.0f, 7.0f)));
    }
    return mesh;
}

}  // namespace tennis::bake
