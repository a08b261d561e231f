/*
 * Builds what stands on top of the back walls: sails, eaves, flags or floodlights. addRoof finds
 * the top of the wall, divides each built-up sector into bays of about equal length and calls the
 * builder for the venue's roof kind once per bay. The builders place everything through Bay::at,
 * so they need not know how a sector lies in the world. Solid parts go into the Structure piece,
 * stripes and glows into Trim.
 */
#include "bake/venues/bowl.h"
#include "bake/venues/pieces.h"

namespace tennis::bake {
namespace {

constexpr float kBayLength = 5.5f;

// The stretch of roof between two posts.
struct Bay {
    // Held by reference, so a bay must not outlive the style it was made from.
    const VenueStyle& style;
    Sector sector;
    Level base;  // the top of the back wall
    int index;
    int count;

    // `along` runs from 0 to 1 across the bay; `in` and `up` are metres from the top of the back wall.
    Vec3 at(float along, float in, float up) const {
        // Turns a place in the bay into a fraction of the sector: halfway along bay 2 of 5 is (2 +
        // 0.5) / 5 = 0.5. A bay's end at 1 is the next one's start at 0, so neighbours meet
        // without a gap.
        return sector.at({base.out - in, base.height + up},
                         (static_cast<float>(index) + along) / static_cast<float>(count));
    }
    // Spans the whole bay, with `from` as the bottom edge and `to` as the top; each holds `in` and
    // `up`. Swapping them turns the face round.
    Corners panel(Vec2 from, Vec2 to) const {
        return {at(0, from.x, from.y), at(1, from.x, from.y), at(1, to.x, to.y), at(0, to.x, to.y)};
    }
    MeshData post(Vec3 from, Vec3 to, float radius, Color color) const {
        return lit(rod(from, to, radius, color, 5), style.venue.light);
    }
};

void addEdge(Pieces& pieces, Vec3 from, Vec3 to, float halfWidth, Color color) {
    pieces["Trim"].append(band({from, to, kUp, halfWidth, 0.1f, color}));
}

// White canvas vaults that the sun shines through.
void addSail(Pieces& pieces, const Bay& bay) {
    constexpr int kSlices = 6;
    // Zero at both posts and 1.3 midway, so the vaults of neighbouring bays meet at the same
    // height.
    const auto arch = [](float along) { return 1.3f * std::sin(along * kPi); };
    for (int slice = 0; slice < kSlices; ++slice) {
        const float a = static_cast<float>(slice) / kSlices;
        const float b = static_cast<float>(slice + 1) / kSlices;
        // The back edge rises by only half the arch, so the vault opens towards the court.
        const Corners corners{bay.at(a, 0, 0.5f + arch(a) / 2), bay.at(b, 0, 0.5f + arch(b) / 2),
                              bay.at(b, 5, 1.9f + arch(b)), bay.at(a, 5, 1.9f + arch(a))};
        MeshData canvas = gradientQuad(corners, rgb(0xb4c4dc), rgb(0xfdfdff));
        for (std::size_t corner = 0; corner < corners.size(); ++corner) {
            Color& color = canvas.vertices[corner].color;
            // Corners 0 and 3 lie at `a`, the others at `b`. Canvas near a post, where the arch is
            // low, takes the blue tint in full; at the crown it keeps its own colour.
            color = glm::mix(color * rgb(0xbcc8e0), color, arch(corner == 0 || corner == 3 ? a : b) / 1.3f);
        }
        pieces["Structure"].append(canvas);
        addEdge(pieces, corners[3], corners[2], 0.08f, kWhite);
    }
    // Each bay puts up only the mast at its start, so that neighbours do not double the one they
    // share.
    pieces["Structure"].append(bay.post(bay.at(0, 0, -1.5f), bay.at(0, 0, 5.2f), 0.11f, bay.style.masonry));
    pieces["Structure"].append(bay.post(bay.at(0, 0, 0.4f), bay.at(0, 5, 1.9f), 0.09f, bay.style.masonry));
    addEdge(pieces, bay.at(0, 0, 5.2f), bay.at(0, 5, 1.9f), 0.04f, kWhite);
}

// A slate roof on slender columns, with bunting under its edge.
void addEave(Pieces& pieces, const Bay& bay) {
    constexpr int kPennants = 8;
    // The reference stays valid while addEdge adds to Trim, since a std::map does not move its
    // elements on insertion.
    MeshData& structure = pieces["Structure"];
    const float brightness = bay.sector.brightness(bay.style.venue.light);
    // The underside, from the wall out to the edge. The slope above it runs back from that edge to
    // 3.4 over the wall.
    structure.append(gradientQuad(bay.panel({0, 0}, {4.5f, 0.3f}), rgb(0x14241c), rgb(0x405444)));
    structure.append(gradientQuad(bay.panel({4.5f, 0.3f}, {0, 3.4f}), dimmed(rgb(0x3c6450), brightness),
                                  dimmed(rgb(0x5c8470), brightness)));
    structure.append(bay.post(bay.at(0, 4.2f, -4.8f), bay.at(0, 4.2f, 0.3f), 0.08f, bay.style.masonry));
    addEdge(pieces, bay.at(0, 4.55f, 0.35f), bay.at(1, 4.55f, 0.35f), 0.16f, dimmed(bay.style.masonry, brightness));
    addEdge(pieces, bay.at(0, 0.05f, 3.4f), bay.at(1, 0.05f, 3.4f), 0.08f, dimmed(bay.style.wall, 1.4f));
    for (int pennant = 0; pennant < kPennants; ++pennant) {
        const auto at = [&](float along, float up) {
            return bay.at((static_cast<float>(pennant) + along) / kPennants, 4.5f, up);
        };
        // The lower edge is only 0.04 of a pennant's width, against 0.9 for the upper one, so it
        // reads as a triangle pointing down.
        structure.append(quad({at(0.48f, -0.3f), at(0.52f, -0.3f), at(0.95f, 0.2f), at(0.05f, 0.2f)},
                              dimmed(pennant % 2 == 0 ? bay.style.accent : kWhite, brightness)));
    }
}

void addFlag(Pieces& pieces, const Bay& bay) {
    constexpr std::array kColors{rgb(0xf8f0e0), rgb(0xe85838), rgb(0x28a8a0), rgb(0xffc050)};
    constexpr int kFolds = 5;
    const Vec3 top = bay.at(0.5f, 0, 3.8f);
    // Adding the sector's index starts each sector on a different colour from the one before.
    const Color color = kColors[(bay.index + bay.sector.index()) % kColors.size()];
    const auto cloth = [&](int fold) {
        const auto along = static_cast<float>(fold);
        // The offsets are in world axes and not the bay's, so all flags stream the same way
        // whichever side they stand on.
        return top + Vec3(-0.34f * along, 0.07f * std::sin(along * 1.7f) - 0.04f * along, 0.2f * along);
    };
    for (int fold = 0; fold < kFolds; ++fold) {
        pieces["Structure"].append(quad({cloth(fold) - kUp, cloth(fold + 1) - kUp, cloth(fold + 1), cloth(fold)},
                                        dimmed(color, fold % 2 == 0 ? 1 : 0.86f)));
    }
    pieces["Structure"].append(bay.post(bay.at(0.5f, 0, 0), top + kUp * 0.1f, 0.05f, kWhite));
}

// A fan that fades out from its middle.
MeshData glow(Vec3 centre, Vec3 x, Vec3 y, Color color) {
    constexpr std::uint32_t kRays = 12;
    // In Trim, uv holds the distance from a stripe's middle and its half width, as band() lays
    // them out. Distance 0 and half width 1 count as paint throughout, which leaves the fading to
    // the alpha: full in the middle, 0 on the rim.
    MeshData fan{.vertices = {{.position = centre, .uv = {0, 1, 0, 0}, .color = color}}};
    for (std::uint32_t ray = 0; ray < kRays; ++ray) {
        const float angle = 2 * kPi * static_cast<float>(ray) / kRays;
        fan.vertices.push_back({.position = centre + x * std::cos(angle) + y * std::sin(angle),
                                .uv = {0, 1, 0, 0},
                                .color = {Vec3(color), 0}});
        // The remainder closes the fan: the last ray, 11, joins vertices 12 and 1.
        fan.indices.insert(fan.indices.end(), {0, ray + 1, (ray + 1) % kRays + 1});
    }
    return fan;
}

void addFloodlights(Pieces& pieces, const Bay& bay) {
    constexpr int kLamps = 4;
    MeshData& structure = pieces["Structure"];
    structure.append(gradientQuad(bay.panel({0, 0}, {4, 0.9f}), rgb(0x0c1024), rgb(0x283060)));
    structure.append(gradientQuad(bay.panel({4, 0.9f}, {4, 2}), rgb(0x1c2248), rgb(0x10142c)));
    structure.append(bay.post(bay.at(0, 0, -1), bay.at(0, 4, 0.9f), 0.08f, bay.style.masonry));
    addEdge(pieces, bay.at(0, 4.05f, 0.9f), bay.at(1, 4.05f, 0.9f), 0.05f, bay.style.accent);

    const Vec3 centre = bay.at(0.5f, 4.2f, 1.5f);
    const Vec3 right = bay.sector.rightwards();
    pieces["Trim"].append(glow(centre, right * 2.6f, kUp * 1.7f, rgb(0xb8d0ff, 0.6f)));
    for (int lamp = 0; lamp < kLamps; ++lamp) {
        // Centres the row of lamps: the four stand at -0.75, -0.25, 0.25 and 0.75 from the middle.
        const Vec3 place = centre + right * (0.5f * (static_cast<float>(lamp) - (kLamps - 1) / 2.0f));
        pieces["Trim"].append(glow(place, right * 0.42f, kUp * 0.42f, Color(1, 1, 1, 1)));
        addEdge(pieces, place - right * 0.15f, place + right * 0.15f, 0.14f, kWhite);
    }
}

}  // namespace

void addRoof(Pieces& pieces, const VenueStyle& style) {
    constexpr std::array kBuilders{addSail, addEave, addFlag, addFloodlights};  // by RoofKind
    const Level back = tiersOf(style).back().back();
    // With a single tier, addStands sets the ribbon on top of the back wall, so the roof starts
    // above it. With more, the ribbon hangs at the foot of the upper tier and adds nothing here.
    const Level base{back.out, back.height + kBackWallHeight + (style.venue.tierCount == 1 ? kRibbonHeight : 0)};
    for (const Sector& sector : Sector::builtUp()) {
        // Bays stretch or shrink to fill the sector: 20 metres make 3.6, rounded to 4 bays of 5. A
        // sector shorter than half a bay gets none.
        const int count = static_cast<int>(std::lround(sector.length(base.out) / kBayLength));
        for (int index = 0; index < count; ++index) {
            kBuilders[static_cast<std::size_t>(style.roof)](pieces, {style, sector, base, index, count});
        }
    }
}

}  // namespace tennis::bake
