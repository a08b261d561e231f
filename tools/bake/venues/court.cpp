/*
 * Builds the flat court and its net as named pieces: ground in two meshes, painted lines, the
 * title and the net with its tape. addCourt is the entry point and the helpers take their
 * positions from TennisSpace. Ground and net are appended while lines and title are assigned, so a
 * second call on the same Pieces would double the first two. Paint lies slightly above the ground,
 * which is at height zero.
 */
#include "bake/venues/bowl.h"
#include "bake/venues/pieces.h"

namespace tennis::bake {
namespace {

using Space = TennisSpace;

constexpr float kPaintHeight = 0.006f;  // metres; clear of the ground in the depth buffer
constexpr float kGrainTileSize = 3.2f;
constexpr float kCordSpacing = 0.055f;
constexpr float kNetHalfWidth = 6.2f;
constexpr float kTapeHalfWidth = 0.036f;

MeshData groundPatch(Vec2 from, Vec2 to) {
    MeshData patch = quad({{{from.x, 0, from.y}, {to.x, 0, from.y}, {to.x, 0, to.y}, {from.x, 0, to.y}}}, kWhite);
    for (Vertex& vertex : patch.vertices) {
        const Vec2 place(vertex.position.x, vertex.position.z);
        // Two sets of coordinates: the first runs from 0 to 1 over the whole floor, the second
        // repeats every 3.2 m. Both come from the position, so neighbouring patches continue each
        // other without a seam.
        vertex.uv = {(place - kFloor.min()) / kFloor.size(), place / kGrainTileSize};
    }
    return patch;
}

// A grid of nine, so that the two meshes meet corner to corner and leave no cracks.
void addGround(Pieces& pieces) {
    // The outer grid lines lie 0.1 m beyond the floor, so the ground runs on under the walls. The
    // first coordinates therefore go slightly outside 0 to 1 there, to about -0.005 across the
    // width.
    const std::array<Vec2, 4> grid{kFloor.min() - 0.1f,
                                   {Space::rightTop.x, Space::rightTop.z},
                                   {Space::leftBottom.x, Space::leftBottom.z},
                                   kFloor.max() + 0.1f};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // The middle cell, bounded by the court's outer lines, is the infield; the other eight
            // make the outfield.
            pieces[row == 1 && column == 1 ? "Infield" : "Outfield"].append(
                groundPatch({grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}));
        }
    }
}

MeshData courtLines(Color paint) {
    MeshData lines;
    // Lines across the court are seen far more foreshortened, so they are painted wider and given a wider margin.
    const auto along = [&](Vec3 from, Vec3 to) { lines.append(band({from, to, {1, 0, 0}, 0.036f, 0.08f, paint})); };
    // Half widths are chosen line by line, the far baseline getting 0.085 and the near one 0.06.
    // The overlap lengthens each end by the half width of the lines along the court, which fills
    // the outer corners. It relies on `from` being the left end, where x is larger; swapped ends
    // would shorten the line.
    const auto across = [&](Vec3 from, Vec3 to, float halfWidth) {
        const Vec3 overlap(0.036f, 0, 0);
        lines.append(band({from + overlap, to - overlap, {0, 0, 1}, halfWidth, 0.3f, paint}));
    };
    along(Space::leftTop, Space::leftBottom);
    along(Space::secondLeftTop, Space::secondLeftBottom);
    along(Space::secondRightTop, Space::secondRightBottom);
    along(Space::rightTop, Space::rightBottom);
    along(Space::middleSecondTop, Space::middleSecondBottom);
    along(Space::middleTop, Space::middleTop + Vec3(0, 0, 0.4f));
    along(Space::middleBottom, Space::middleBottom - Vec3(0, 0, 0.28f));
    across(Space::leftTop, Space::rightTop, 0.085f);
    across(Space::leftSecondTop, Space::rightSecondTop, 0.065f);
    across(Space::leftSecondBottom, Space::rightSecondBottom, 0.05f);
    across(Space::leftBottom, Space::rightBottom, 0.06f);
    return placed(lines, kUp * kPaintHeight);
}

// The event's name behind the player's baseline, drawn long so that it reads from the camera.
MeshData title(const VenueStyle& style) {
    const Vec3 middle = Space::middleBottom + Vec3(0, kPaintHeight, 1.9f);
    const Vec3 x(3.6f, 0, 0);
    const Vec3 z(0, 0, 0.5f);
    const float opacity = style.venue.surface == CourtSurface::Hard ? 0.72f : 0.5f;
    // The corners start at +x and +z, the bottom left as seen from the near end. That is half a
    // turn from groundPatch's order but has the same winding, so the text stands upright for the
    // camera.
    return quad({middle + x + z, middle - x + z, middle - x - z, middle + x - z}, Color(1, 1, 1, opacity));
}

// The top of the net, `x` metres from the centre line.
Vec3 netTop(float x) {
    // Zero at the centre and one from lengthBetweenHighAndLow outwards, so the height rises in a
    // straight line and then stays level. Halfway there it is the mean of the lowest and highest,
    // less 2 cm.
    const float sag = std::min(std::abs(x) / Space::lengthBetweenHighAndLow, 1.0f);
    return Space::middleMiddle + Vec3(x, glm::mix(Space::netHighLowest, Space::netHighest, sag) - 0.02f, 0);
}

void addNet(Pieces& pieces) {
    constexpr Color kCord = rgb(0x0c1018);
    constexpr Color kTape = rgb(0xf8f9fc);
    // The height bends only at these stations, so straight pieces between them follow netTop
    // exactly. They must stay in ascending order.
    constexpr std::array kStations{-kNetHalfWidth, -Space::lengthBetweenHighAndLow, 0.0f,
                                   Space::lengthBetweenHighAndLow, kNetHalfWidth};
    const auto foot = [](Vec3 top) { return Vec3(top.x, 0.04f, top.z); };
    // This reference is held while pieces["Net"] is looked up, so Pieces must not move its entries
    // when one is added.
    MeshData& tape = pieces["NetTape"];
    for (std::size_t i = 1; i < kStations.size(); ++i) {
        // Lowered by half the tape's width, so that the tape's upper edge, not its middle, lies on
        // netTop.
        const Vec3 from = netTop(kStations[i - 1]) - kUp * kTapeHalfWidth;
        const Vec3 to = netTop(kStations[i]) - kUp * kTapeHalfWidth;
        pieces["Net"].append(quad({foot(from), foot(to), to, from}, kCord));
        tape.append(band({foot(from), foot(to), kUp, 0.016f, 0.024f, kCord}));
        tape.append(band({from, to, kUp, kTapeHalfWidth, 0.06f, kTape}));
        // Puts a darker strip 0.014 m high along the tape's lower edge: its centre is 0.029 below
        // the tape's and its half width is 0.007.
        const Vec3 hem = kUp * (kTapeHalfWidth - 0.007f);
        tape.append(band({from - hem, to - hem, kUp, 0.007f, 0.06f, dimmed(kTape, 0.72f)}));
    }
    tape.append(band({Space::middleMiddle, netTop(0), {1, 0, 0}, 0.026f, 0.06f, dimmed(kTape, 0.95f)}));
    for (Vertex& vertex : pieces["Net"].vertices) {
        // Taken from the position, so the cords run on across the four stretches; 0.55 m of net
        // covers ten repeats.
        vertex.uv = {Vec2(vertex.position) / kCordSpacing, 0, 0};
    }
}

}  // namespace

void addCourt(Pieces& pieces, const VenueStyle& style) {
    addGround(pieces);
    addNet(pieces);
    const bool hard = style.venue.surface == CourtSurface::Hard;
    pieces["Lines"] = courtLines(hard ? rgb(0xf8fafd) : rgb(0xfffcf2, 0.95f));
    pieces["Title"] = title(style);
}

}  // namespace tennis::bake
