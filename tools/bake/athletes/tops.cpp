/*
 * Makes tops as distance fields and turns them into meshes bound to the body. `surface` describes
 * the garment as a solid without openings, while `neckline` and `armholes` are positive where
 * cloth remains and negative where it is cut away. `cloth` meshes the solid, trims it by those
 * openings and reduces it, and the hems are then made from the result. The collar and placket are
 * sheets laid against the same solid, so a change to `surface` moves every part together.
 */
#include "bake/athletes/tops.h"

#include "bake/athletes/binding.h"
#include "bake/athletes/kit_atlas.h"
#include "bake/athletes/sewing.h"
#include "bake/athletes/surface_nets.h"
#include "bake/common/mesh_tools.h"

namespace tennis::bake {
namespace {

// Openings are ellipses, seen from the front.
struct Pattern {
    float hemHeight;
    float neckHalfWidth;
    float neckFront;  // the heights that the neckline dips to
    float neckBack;
    // Measured along y in arm space. At 0 the top has no sleeves and the armhole ellipse is used
    // instead.
    float sleeveLength = 0;
    Vec2 armholeCentre;
    Vec2 armholeRadii;
    float racerBack = 0;  // how much further the armholes cut in behind
    int triangles;
};

// The centre of the neck ellipse, from which the neckline dips down. It is above every dip in the
// table.
constexpr float kNeckTop = 1.82f;

// Rows are picked by the value of `top`, so they must stay in the order of the enumeration.
const Pattern& patternOf(Top top) {
    static const std::array<Pattern, 5> patterns{{
        {1.11, 0.094, 1.69, 1.735, 0, {0.27, 1.68}, {0.105, 0.19}, 0.012, 950},
        {1.11, 0.082, 1.715, 1.765, 0.2, {}, {}, 0, 1300},
        {1.18, 0.084, 1.625, 1.7, 0, {0.245, 1.69}, {0.118, 0.17}, 0.02, 900},
        {1.18, 0.078, 1.66, 1.73, 0.11, {}, {}, 0, 1150},
        {1.18, 0.061, 1.715, 1.74, 0, {0.245, 1.76}, {0.155, 0.245}, 0.012, 900},
    }};
    return patterns[static_cast<std::size_t>(top)];
}

// Soft creases that slant down from the flanks.
float creases(Vec3 point) {
    // The waves run between -1 and 1. They fade out from 1.28 m up to 1.52 m and towards the
    // middle of the body, so the chest and the neckline stay smooth.
    const float side = std::abs(point.x);
    return std::sin(point.y * 52 - side * 34 + 2.2f * std::sin(point.x * 15 + point.z * 13)) *
           ease(1.52f, 1.28f, point.y) * ease(0.02f, 0.15f, side);
}

}  // namespace

// The anatomy is kept by reference and must outlive the shirt. Each row of the loft is a height, a
// half width, a front and a back.
Shirt::Shirt(const Anatomy& anatomy, Top top)
    : anatomy_(anatomy),
      top_(top),
      loose_({{1.0, 0.196, 0.13, -0.153},
              {1.12, 0.193, 0.126, -0.147},
              {1.24, 0.175, 0.121, -0.122},
              {1.36, 0.172, 0.125, -0.11},
              {1.48, 0.188, 0.139, -0.122},
              {1.56, 0.198, 0.146, -0.133},
              {1.65, 0.19, 0.118, -0.133},
              {1.715, 0.148, 0.066, -0.112},
              {1.77, 0.07, 0.018, -0.085}},
             0.35f) {}

float Shirt::surface(Vec3 point) const {
    constexpr float kEase = 0.007f;
    const float trunk = anatomy_.isFemale() ? anatomy_.trunk(point) + 0.0012f * creases(point)
                                            : loose_(point) + 0.003f * creases(point);
    // Subtracting from a distance swells the solid, so this widens the sleeve gradually down the
    // arm.
    const float flare = anatomy_.bySex(0.008f, 0.003f) * ease(0.04f, 0.2f, anatomy_.toArmSpace(point).y);
    const float cloth = anatomy_.withShoulders(point, trunk, anatomy_.arm(point) - flare) - kEase;
    // From 1.6 m upwards the cloth is also kept at least 4 mm outside the upper body, which is the
    // ease of 7 mm less 3 mm.
    return point.y < 1.6f ? cloth : join(cloth, anatomy_.upperBody(point) - kEase + 0.003f, 0.004f);
}

float Shirt::neckline(Vec3 point) const {
    const Pattern& pattern = patternOf(top_);
    const float dip = glm::mix(pattern.neckBack, pattern.neckFront, ease(-0.06f, 0.02f, point.z));
    // Holding y at the ellipse's centre makes the opening run straight up from there instead of
    // closing again. With a front dip of 1.69 the ellipse reaches 0.13 down from 1.82.
    return ellipse({point.x, std::min(point.y, kNeckTop)}, {0, kNeckTop}, {pattern.neckHalfWidth, kNeckTop - dip});
}

float Shirt::armholes(Vec3 point) const {
    const Pattern& pattern = patternOf(top_);
    if (pattern.sleeveLength > 0) {
        // Cloth ends where the arm passes the sleeve length, but only within 6 cm of the arm, so
        // the trunk is not cut along with it.
        return std::max(pattern.sleeveLength - anatomy_.toArmSpace(point).y, anatomy_.arm(point) - 0.06f);
    }
    // Adding to the width behind brings the edge inwards there. With a centre at 0.245, a radius
    // of 0.118 and a racer back of 0.02, the edge lies at 0.127 in front and 0.107 behind.
    const float across = std::abs(point.x) + pattern.racerBack * ease(-0.02f, -0.09f, point.z);
    const Vec2 centre = pattern.armholeCentre;
    // The second term cuts away everything further out than 2 cm short of the centre, so the arm
    // is bare at every height and not just within the ellipse.
    return std::min(ellipse({std::min(across, centre.x), point.y}, centre, pattern.armholeRadii),
                    centre.x - 0.02f - std::abs(point.x));
}

float Shirt::cover(Vec3 point) const {
    return std::min(neckline(point), armholes(point));
}

Field Shirt::solid() const {
    // The field holds a pointer to this shirt and must not be used after it is gone.
    return [this](Vec3 point) { return surface(point); };
}

Levels Shirt::cloth() const {
    const Pattern& pattern = patternOf(top_);
    // The box has to reach below the lowest hem in the table, 1.11 m, and above the neck, since
    // nothing is meshed far outside it.
    const MeshData dense = trimmed(meshField(solid(), {{-0.46, 1.08, -0.18}, {0.46, 1.84, 0.18}}, 0.0105f),
                                   [&](Vec3 point) { return std::min(cover(point), point.y - pattern.hemHeight); });
    const Field shoulders = [](Vec3 point) { return 1 + 2 * ease(1.45f, 1.6f, point.y); };
    return occluded(Levels::reduce(dense, pattern.triangles, shoulders), solid(), 0.06f);
}

// A hem in the kit's trim colour, along the edges at which `opening` falls to zero.
Levels Shirt::trim(const Levels& cloth, const Field& opening, float width) const {
    constexpr float kOnEdgeWithin = 0.005f;
    // Positive up to 5 mm from the opening. The margin allows for edge vertices that no longer lie
    // exactly on the outline after the reduction.
    const Hem hem{.width = width, .where = [&](Vec3 point) { return kOnEdgeWithin - opening(point); }};
    return dyedFrom(hemOf(cloth, solid(), hem), kit_atlas::kTrim, Garment::Top);
}

Levels Shirt::neckHem(const Levels& cloth, float width) const {
    const Field neck = [this](Vec3 point) { return neckline(point); };
    return trim(cloth, neck, width);
}

Levels Shirt::mesh() const {
    const Field arms = [this](Vec3 point) { return armholes(point); };
    // Positive below 1.25 m, which takes in the hem heights of all the patterns but none of the
    // neck or arm openings' upper edges.
    const Hem waist{.thickness = 0.001f, .turnedIn = 0.025f, .where = [](Vec3 point) { return 1.25f - point.y; }};
    const Levels body = cloth();
    Levels shirt = printedFlat(body, Garment::Top);
    shirt += trim(body, arms, anatomy_.bySex(0.016f, 0.009f));
    if (anatomy_.isFemale()) shirt += neckHem(body, 0.009f);
    shirt += printedFlat(hemOf(body, solid(), waist), Garment::Top);
    return bound(shirt, toBody(anatomy_));
}

Levels Shirt::neckband() const {
    return bound(neckHem(cloth(), 0.018f), toBody(anatomy_));
}

Vec3 Shirt::keptOutside(Vec3 point, float gap) const {
    // Lowering the field by `gap` moves its zero level that far off the cloth. Points already
    // beyond it are returned unchanged.
    const Field clear = [&](Vec3 near) { return surface(near) - gap; };
    return clear(point) > 0 ? point : nearestOnSurface(clear, point);
}

// `around` runs from one point of the collar to the other, and `across` from its outer edge over the fold and down
// to the neck.
Vec3 Shirt::collarPoint(float around, float across) const {
    const auto ring = [&](float gap, Vec2 radii, float back, float drop) {
        // The angle is 0 at the front and half a turn at the back. `gap` leaves the collar open at
        // the front, and `drop` lowers the ring there while the back keeps its height.
        const float angle = glm::mix(gap, 2 * kPi - gap, around);
        const float front = std::pow(0.5f + 0.5f * std::cos(angle), 1.6f);
        return Vec3(std::sin(angle) * radii.x, back - drop * front, std::cos(angle) * radii.y - 0.022f);
    };
    // Rises from 0 to 1 over the last 0.14 at either end, to draw the outer edge forwards and down
    // into the two points.
    const float tip = ease(0.36f, 0.5f, std::abs(around - 0.5f));
    const Vec3 edge = keptOutside(ring(0.5f, {0.112f, 0.112f + 0.03f * tip}, 1.768f, 0.085f + 0.022f * tip), 0.008f);
    const Vec3 fold = ring(0.13f, {0.081f, 0.086f}, 1.826f, 0.105f - 0.03f * (1 - tip));
    const Vec3 neck = ring(0.13f, {0.066f, 0.068f}, 1.77f, 0.07f);
    // Both branches meet at the fold when `across` is 0.75, so the leaf has no gap there.
    if (across > 0.75f) return glm::mix(fold, neck, (across - 0.75f) * 4);
    const Vec3 swell = keptOutside(glm::mix(edge, fold, 0.6f), 0.008f);
    return bezier(edge, swell + glm::normalize(swell - Vec3(0, 1.7, -0.02)) * 0.012f, fold, across / 0.75f);
}

Levels Shirt::collar() const {
    const Levels leaf([&](Detail detail) {
        MeshData outside = meshSheet(steps(detail, 18, 6), detail > Detail::Match ? 8 : 4,
                                     [&](float u, float v) { return collarPoint(u, v); });
        // At `Match` the leaf remains a single layer with half the rows.
        if (detail > Detail::Match) outside.append(liningOf(outside));
        return outside;
    });
    const Levels placket([&](Detail detail) {
        return meshSheet(1, steps(detail, 4), [&](float u, float v) {
            // Going from positive to negative x while v runs downwards makes the normals of the
            // sheet point to the front.
            const Vec3 guess(glm::mix(0.017f, -0.017f, u), glm::mix(1.715f, 1.58f, v),
                             glm::mix(0.07f, 0.15f, std::sqrt(std::abs(v))));
            return nearestOnSurface([&](Vec3 point) { return surface(point) - 0.004f; }, guess);
        });
    });
    Levels collar = printedFrom(leaf, kit_atlas::kCollar, Garment::Top);
    collar += printedFrom(placket, kit_atlas::kPlacket, Garment::Top);
    return bound(collar, toBody(anatomy_));
}

}  // namespace tennis::bake
