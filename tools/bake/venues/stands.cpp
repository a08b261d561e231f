/*
 * Builds the bowl round the court, its two boards and the dome of the sky. addStands goes round
 * the sectors, giving each a wall, a lower terrace and a back wall, then either a ribbon on top or
 * an upper tier. Parts are gathered into pieces by name, so that one mesh holds everything of its
 * kind from all sectors. Heights here must agree with addRoof, which builds on the same back
 * walls.
 */
#include "bake/venues/bowl.h"
#include "bake/venues/pieces.h"

namespace tennis::bake {
namespace {

constexpr int kSponsorCount = 4;
constexpr float kRibbonRepeat = 9.5f;  // metres

void addWall(Pieces& pieces, const VenueStyle& style, const Sector& sector) {
    const Corners face = sector.face({0, 0}, {0, kWallHeight});
    const float brightness = sector.brightness(style.venue.light);
    if (sector.isSide()) {
        // Two to a sector makes them long, as the match camera sees them at a glancing angle.
        const Rect uv{static_cast<float>(2 * sector.index()) / kSponsorCount, 0, 2.0f / kSponsorCount, 1};
        pieces["Sponsors"].append(
            gradientQuad(face, dimmed(kWhite, 0.9f * brightness), dimmed(kWhite, brightness), uv));
    } else {
        pieces["Structure"].append(
            gradientQuad(face, dimmed(style.wall, 0.72f * brightness), dimmed(style.wall, 1.12f * brightness)));
    }
    pieces["Structure"].append(quad(sector.face({0.1f, 0.6f}, {0.7f, 0.6f}), dimmed(style.seats, 0.3f)));

    // The skirting and the cap also hide the wall's own hard edges.
    const auto ring = [&](Level level, float halfWidth, Color color) {
        // Reaching 0.05 past either end closes the gaps where the stripes of neighbouring sectors
        // meet at an angle.
        const Vec3 overlap = sector.rightwards() * 0.05f;
        pieces["Trim"].append(band(
            {sector.left(level) - overlap, sector.right(level) + overlap, sector.inwards(), halfWidth, 0.2f, color}));
    };
    // Lifted 0.008 off the floor, so that the two do not flicker through each other.
    ring({0, 0.008f}, sector.isSide() ? 0.05f : 0.12f, dimmed(style.wall, 0.55f));
    // A negative `out` is nearer the court, so the lip stands just in front of the wall.
    const Level lip{-0.02f, kWallHeight - 0.02f};
    pieces["Trim"].append(
        band({sector.left(lip), sector.right(lip), kUp, 0.035f, 0.05f, dimmed(style.wallCap, 0.8f * brightness)}));
    ring({0.07f, kWallHeight + 0.004f}, sector.isSide() ? 0.11f : 0.16f, style.wallCap);
}

MeshData terrace(const VenueStyle& style, const Sector& sector, const Tier& tier) {
    constexpr int kSlices = 4;
    const float light = sector.brightness(style.venue.light) * style.crowdLight.g;
    MeshData mesh;
    // Colour is set per vertex, so the slices let brightness change with depth: 10 rows get
    // vertices at rows 0, 2.5, 5, 7.5 and 10.
    for (int slice = 0; slice < kSlices; ++slice) {
        const float depth = static_cast<float>(tier.rows) / kSlices;
        const float row = static_cast<float>(slice) * depth;
        // v carries the row number for now; the loop below reads it.
        mesh.append(quad(sector.face(tier.row(row), tier.row(row + depth)), kWhite, {0, row, 0, depth}));
    }
    for (Vertex& vertex : mesh.vertices) {
        // Must come before uv is overwritten, since the row is still in v here and moves to u in
        // the next step.
        const float brightness = light * tier.brightness(vertex.uv.y);
        vertex.uv = {vertex.uv.y, sector.blocksAlong(vertex.position), 0, 0};
        vertex.color = Color(Vec3(style.seats) * 0.5f, 0.85f) * brightness;
    }
    return mesh;
}

// A band of lettering with a rail along its top.
void addRibbon(Pieces& pieces, const VenueStyle& style, const Sector& sector, Level foot) {
    const Level top{foot.out, foot.height + kRibbonHeight};
    // A whole number of repeats keeps the lettering from being cut at a sector's end: 30 metres
    // give 3.2, so 3. Very short sectors still get one.
    const float repeats = std::max(1.0f, std::round(sector.length(foot.out) / kRibbonRepeat));
    pieces["Ribbon"].append(quad(sector.face(foot, top), kWhite, {0, 0, repeats, 1}));
    for (const float height : {foot.height, top.height}) {
        // Both edges get a rail, 0.03 nearer the court than the lettering so that they do not
        // share a plane.
        const Level rail{foot.out - 0.03f, height};
        pieces["Trim"].append(band({sector.left(rail), sector.right(rail), kUp, 0.05f, 0.08f, style.wallCap}));
    }
}

void addBackWall(Pieces& pieces, const VenueStyle& style, const Sector& sector, Level foot) {
    const float brightness = sector.brightness(style.venue.light);
    const bool shaded = style.roof != RoofKind::Open;
    // Under a roof the wall takes a quarter of the masonry's colour and darkens to 0.45 at the
    // top; in the open it is plain masonry, brightest there.
    const Color color = dimmed(shaded ? glm::mix(style.wall, style.masonry, 0.25f) : style.masonry, brightness);
    pieces["Structure"].append(gradientQuad(sector.face(foot, {foot.out, foot.height + kBackWallHeight}),
                                            dimmed(color, 0.85f), dimmed(color, shaded ? 0.45f : 1)));
}

void addUpperTier(Pieces& pieces, const VenueStyle& style, const Sector& sector, const Tier& tier) {
    // The ribbon hangs 0.2 in front of the tier and 0.8 below its first row. It runs round every
    // sector, even those that carry no upper terrace.
    addRibbon(pieces, style, sector, {tier.front.out - 0.2f, tier.front.height - 0.8f});
    if (!sector.isBuiltUp()) return;
    pieces["Terraces"].append(terrace(style, sector, tier));
    addBackWall(pieces, style, sector, tier.back());
}

void addBoards(Pieces& pieces, const VenueStyle& style) {
    for (std::size_t index = 0; index < kBoardCentres.size(); ++index) {
        const Vec3 centre = kBoardCentres[index];
        const Vec3 x(kBoardSize.x / 2, 0, 0);
        const Vec3 y(0, kBoardSize.y / 2, 0);
        // The left corners lie at +x because the picture faces +z. Each board shows one half of
        // the texture, inset slightly so that filtering does not pick up its neighbour: the second
        // spans u from 0.502 to 0.998.
        pieces["Boards"].append(quad({centre + x - y, centre - x - y, centre - x + y, centre + x + y}, kWhite,
                                     {static_cast<float>(index) / 2 + 0.002f, 0.01f, 0.496f, 0.98f}));
        const Vec3 halfSize(kBoardSize / 2.0f + 0.08f, 0.075f);
        // The frame's front lies at -0.085 + 0.075 = -0.01, just behind the picture.
        pieces["Structure"].append(
            lit(roundedBox(centre - Vec3(0, 0, 0.085f), halfSize, 0.03f, rgb(0x181c28)), style.venue.light));
    }
}

}  // namespace

void addStands(Pieces& pieces, const VenueStyle& style) {
    const std::vector<Tier> tiers = tiersOf(style);
    for (const Sector& sector : Sector::all()) {
        addWall(pieces, style, sector);
        pieces["Terraces"].append(terrace(style, sector, tiers.front()));
        addBackWall(pieces, style, sector, tiers.front().back());
        if (tiers.size() == 1) {
            // addRoof allows for this ribbon when there is one tier, so both places must change
            // together.
            addRibbon(pieces, style, sector, {tiers.front().back().out, tiers.front().back().height + kBackWallHeight});
        } else {
            addUpperTier(pieces, style, sector, tiers.back());
        }
    }
    addBoards(pieces, style);
}

// The picture goes round twice, mirrored the second time, from the horizon up to 60 degrees.
MeshData skyDome() {
    constexpr int kColumns = 24;
    constexpr int kRows = 6;
    constexpr float kRadius = 110;
    const auto point = [](int column, int row) {
        // Rows are 15 degrees apart, so the sixth ends at the zenith, where the quads narrow to
        // triangles.
        const Vec3 direction = fromEuler({-15 * row, 90 + 360 * column / kColumns, 0}) * Vec3(0, 0, 1);
        return TennisSpace::middleMiddle + direction * kRadius;
    };
    // Goes from 0 up to 1 at column 12 and back to 0 at column 24, so the picture meets itself
    // without a seam.
    const auto u = [](int column) { return 1 - std::abs(1 - 2 * static_cast<float>(column) / kColumns); };
    MeshData dome;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            dome.append(
                quad({point(column, row), point(column + 1, row), point(column + 1, row + 1), point(column, row + 1)},
                     kWhite, {u(column), static_cast<float>(row) / 4, u(column + 1) - u(column), 0.25f}));
        }
    }
    return dome;
}

}  // namespace tennis::bake
