/*
 * Paints two textures for a court: a small repeating grain and a map of wear and light over the
 * whole floor. groundMap first prepares skid marks and blurred shadows as rasters of kMapSize,
 * then multiplies wear, shadow and light for each texel. placeOf and texelOf tie texels to places
 * on the floor, which keeps the rasters and the painted map in line. The stands, net and courtside
 * props must already be among the pieces, since their meshes cast the shadows.
 */
#include "bake/venues/ground.h"

#include "bake/venues/bowl.h"
#include "bake/venues/flat_picture.h"
#include "bake/venues/raster.h"
#include "engine/base/random.h"

namespace tennis::bake {
namespace {

using Space = TennisSpace;

constexpr int kTileSize = 256;
constexpr glm::ivec2 kMapSize{640, 1024};

// The map's top row is the near end of the floor.
Vec2 placeOf(int x, int y) {
    // The half texel samples at a texel's centre: row 0 lies at 1023.5/1024 of the floor's depth
    // and row 1023 at 0.5/1024.
    return kFloor.min() + Vec2(x + 0.5f, kMapSize.y - y - 0.5f) / Vec2(kMapSize) * kFloor.size();
}

// Undoes placeOf but for that half: texel (x, y) comes back as (x + 0.5, y + 0.5), which truncates
// to (x, y).
Vec2 texelOf(Vec2 place) {
    const Vec2 fromBottom = (place - kFloor.min()) / kFloor.size() * Vec2(kMapSize);
    return {fromBottom.x, kMapSize.y - fromBottom.y};
}

Raster shadowOf(Studio& studio, MeshData casters, Vec3 towardsSun, int softness) {
    for (Vertex& vertex : casters.vertices) {
        // Slides the vertex along the sun's ray to height 0: with towardsSun (1, 2, 0), a point 2
        // up lands 1 further towards -x. The sun's y is the divisor, so it must not be 0.
        const Vec3 onGround = vertex.position - towardsSun * (vertex.position.y / towardsSun.y);
        vertex.position = {Vec2(onGround.x, onGround.z) - kFloor.min(), 0};
    }
    // Only channel 3, the alpha, is kept, so the casters' colours do not matter here.
    return Raster(flatPicture(studio, std::move(casters), kFloor.size(), kMapSize, 1), 3).blur(softness);
}

struct Shadows {
    Raster props;
    Raster stands;
    Raster net;
    // The props again, dropped straight down with kUp as the sun and blurred wider, to darken the
    // ground beneath them.
    Raster contact;
};

Shadows castShadows(Studio& studio, const VenueStyle& style, const Pieces& pieces) {
    MeshData props;
    for (const std::string_view prop : kCourtsideProps) {
        // at() throws for a name that has not been added yet.
        props.append(pieces.at(std::string(prop)));
    }
    MeshData stands = pieces.at("Sponsors");
    stands.append(pieces.at("Terraces"));
    const Vec3 sun = style.venue.light.towardsSun;
    return {.props = shadowOf(studio, props, sun, 1),
            .stands = shadowOf(studio, stands, sun, 2),
            .net = shadowOf(studio, pieces.at("Net"), sun, 1),
            .contact = shadowOf(studio, props, kUp, 5)};
}

// Short curved streaks where shoes have slid: positive is lighter.
Raster skidMarks(int count, float longest) {
    RandomGenerator random(3);
    Raster marks(kMapSize);
    for (int mark = 0; mark < count; ++mark) {
        const float baseline = mark % 2 == 0 ? Space::middleTop.z - 0.7f : Space::middleBottom.z + 0.5f;
        // Drawn one after the other, since compilers differ in the order in which they work out arguments.
        const float z = random.normal(baseline, mark % 7 == 0 ? 4 : 1.1f);
        Vec2 place(random.normal(Space::kCentreX, 2.8f), z);
        float heading = random.normal(0, 0.4f);
        const float bend = random.normal(0, 0.012f);
        const float strength = random.range(0.1f, 0.3f) * (mark % 3 == 0 ? 1 : -0.6f);
        // The mark advances 0.02 at a time and weakens over its last 0.25: with 0.1 left it adds
        // 0.4 of its strength. Steps that share a texel add up, so another step length would also
        // change how strong the marks look.
        for (float left = random.range(0.2f, longest); left > 0; left -= 0.02f) {
            const glm::ivec2 texel(texelOf(place));
            marks.at(texel.x, texel.y) += strength * std::min(left * 4, 1.0f);
            place += 0.02f * Vec2(std::cos(heading), std::sin(heading));
            heading += bend;
        }
    }
    return marks.blur(1);
}

float mottle(Vec2 place) {
    return 0.5f * noise(place * 0.45f) + 0.3f * noise(place * 1.4f) + 0.2f * noise(place * 4.5f);
}

// How hard the players have worked this spot, from 0 to 1.
float traffic(Vec2 place) {
    const Vec2 from(place.x - Space::kCentreX, std::abs(place.y - Space::kNetZ));
    // A bell that is 1 at its middle and about 0.37 one radius away; `from` folds both halves of
    // the court onto one.
    const auto patch = [from](float depth, Vec2 radii) {
        const Vec2 offset = (from - Vec2(0, depth)) / radii;
        return std::exp(-glm::dot(offset, offset));
    };
    return patch(12.5f, {4, 1.15f}) + 0.3f * patch(5.6f, {1.6f, 1.7f});
}

Vec3 hardSurface(Vec2 place, float skid) {
    return Vec3(1 + 0.022f * mottle(place) + 0.3f * skid) + Vec3(0.2f, 0.09f, 0.07f) * traffic(place);
}

Vec3 grassSurface(Vec2 place, float skid) {
    constexpr float kStripeWidth = (Space::leftTop.x - Space::rightTop.x) / 10;
    constexpr Vec3 kBareEarth{1.78f, 1.14f, 1.75f};
    // The sine, steepened by 9 and clipped, is close to a square wave: stripes stay even and blend
    // over about 7% of their width.
    const float stripe = glm::clamp(9 * std::sin((place.x - Space::kCentreX) / kStripeWidth * kPi), -1.0f, 1.0f);
    const Vec3 lawn = 1.0f + Vec3(0.1f, 0.065f, 0.07f) * stripe + Vec3(0.08f, 0.035f, 0.02f) * mottle(place);
    const float tufts =
        0.25f * noise(place * Vec2(2.2f, 3)) + 0.2f * noise(place * 9.0f) + 0.15f * noise(place * 21.0f);
    // Tufts scale the traffic by 0.4 to 1.6, which frays the edges of worn patches. A skid of
    // either sign bares the earth.
    const float worn = glm::smoothstep(0.08f, 1.1f, traffic(place) * (1 + tufts) + std::abs(skid));
    return glm::mix(lawn, kBareEarth, 0.85f * worn);
}

Vec3 claySurface(Vec2 place, float skid) {
    // The drag mat leaves long, wavering streaks.
    const float swept = noise({place.x * 7 + noise(place * 0.2f) * 5, place.y * 0.12f});
    const float scuffed = traffic(place) * (0.5f + 0.9f * noise(place * Vec2(5, 9)));
    const float dust = 0.045f * mottle(place) + 0.018f * swept + 0.075f * scuffed + 0.75f * skid;
    // Dust lifts blue most and red least, so the clay pales: 0.1 gives (1.075, 1.125, 1.17).
    return 1.0f + Vec3(0.75f, 1.25f, 1.7f) * dust;
}

// Brightest on the court and falling away to the walls, most of all under floodlights.
float poolOfLight(const VenueStyle& style, Vec2 place) {
    const Vec2 toWall = kFloor.size() / 2.0f - glm::abs(place - kFloor.center());
    const float nearWall = glm::mix(0.74f, 1.0f, glm::smoothstep(-0.5f, 1.7f, std::min(toWall.x, toWall.y)));
    const float fromMiddle = glm::length((place - Vec2(Space::kCentreX, Space::kNetZ + 1)) / Vec2(10.5f, 21));
    const float fall = style.roof == RoofKind::Floodlit ? 0.46f : 0.15f;
    return nearWall * (1.06f - fall * glm::smoothstep(0.3f, 1.2f, fromMiddle));
}

}  // namespace

Image grainTile(CourtSurface surface, Color color) {
    // Indexed by CourtSurface, like kSurfaces in groundMap, so both must keep the order of its
    // values.
    constexpr std::array<Vec3, 3> kContrast{{{0.03f, 0.03f, 0.03f}, {0.17f, 0.11f, 0.15f}, {0.055f, 0.075f, 0.1f}}};
    const Vec3 contrast = kContrast[static_cast<std::size_t>(surface)];
    return paintImage(glm::ivec2(kTileSize), [&](int x, int y) {
        // An octave has a whole number of swells across the tile and wraps after that number, so
        // opposite edges meet.
        const auto octave = [=](int period) {
            return noise(Vec2(x, y) * (static_cast<float>(period) / kTileSize), period);
        };
        const float grain = 0.7f * octave(kTileSize) + 0.45f * octave(kTileSize / 3) + 0.22f * octave(kTileSize / 9);
        return Color(Vec3(color) * (1.0f + contrast * grain), 1);
    });
}

Image groundMap(Studio& studio, const VenueStyle& style, const Pieces& pieces) {
    constexpr std::array kSurfaces{hardSurface, grassSurface, claySurface};
    const CourtSurface surface = style.venue.surface;
    const Raster skids = surface == CourtSurface::Clay ? skidMarks(420, 1.3f) : skidMarks(170, 0.7f);
    const Shadows shadows = castShadows(studio, style, pieces);
    // The sky still lights what the sun does not.
    const Vec3 inShadow = Vec3(0.96f, 1, 1.16f) * (1 - style.venue.light.shadow.a);

    return paintImage(kMapSize, [&](int x, int y) {
        const Vec2 place = placeOf(x, y);
        // The strongest shadow wins, so overlapping ones do not darken the ground twice.
        const float shadow = std::max({shadows.props.at(x, y), shadows.stands.at(x, y), 0.36f * shadows.net.at(x, y)});
        const Vec3 light = glm::mix(Vec3(1), inShadow, shadow) * (1 - 0.24f * shadows.contact.at(x, y));
        const Vec3 wear = kSurfaces[static_cast<std::size_t>(surface)](place, skids.at(x, y));
        // Halving makes room for multipliers up to 2: a factor of 1.78 is stored as 0.89.
        return Color(wear * light * poolOfLight(style, place) / 2.0f, 1);
    });
}

}  // namespace tennis::bake
