/*
 * Shapes a head as a signed distance field, negative inside, and turns it into textured meshes
 * bound to the skeleton. Jaw and cranium make a bare skull; the features are blended onto it, then
 * the body is joined below. The dense mesh is cut from the full field, but its shadows come from
 * the field without features. Scalp coordinates are measured from the crown's centre to the bare
 * skull, so hair and headwear ignore nose and ears.
 */
#include "bake/athletes/head.h"

#include "bake/athletes/binding.h"
#include "bake/athletes/surface_nets.h"
#include "bake/common/mesh_tools.h"

namespace tennis::bake {
namespace {

constexpr Vec3 kCrownOffset{0, 0.033, -0.008};
constexpr Vec3 kCrownRadii{0.105, 0.11, 0.123};

// A row of a face's texture is a band round the head, in millimetres from between the eyes.
constexpr float kMillimetresPerRadian = 108;
// Runs from -340 to 340 across and -165 to 175 down. Half a turn is 3.1416 * 108 = 339.3 mm, so
// the whole circumference just fits its width.
constexpr Rect kFaceBand{-340, -165, 680, 340};

// Fields left out stay at 1, so the first, empty entry is the usual face.
constexpr std::array<FaceShape, 5> kManFaces{{
    {},
    {.jawWidth = 1.04, .cheeks = 1.2, .noseWidth = 1.4, .noseBridge = 0.72, .lips = 1.4},
    {.jawWidth = 0.94, .chinLength = 1.04, .cheeks = 0.8, .noseWidth = 0.95, .noseBridge = 1.2},
    {.jawWidth = 0.92, .chinLength = 0.96, .cheeks = 1.15, .noseBridge = 0.85, .lips = 1.1},
    {.jawWidth = 1.12, .chinLength = 1.05, .noseWidth = 1.15, .noseBridge = 1.05, .lips = 0.9},
}};
constexpr std::array<FaceShape, 5> kGirlFaces{{
    {},
    {.jawWidth = 1.04, .chinLength = 0.97, .cheeks = 1.25, .noseWidth = 1.05, .noseBridge = 0.65},
    {.jawWidth = 1.02, .cheeks = 1.2, .noseWidth = 1.35, .noseBridge = 0.75, .lips = 1.35},
    {.jawWidth = 0.94, .chinLength = 1.02, .cheeks = 0.9, .noseWidth = 0.92, .noseBridge = 1.1, .lips = 0.9},
    {.jawWidth = 1.03, .chinLength = 0.99, .cheeks = 1.1, .lips = 1.15},
}};

// Rows run from the chin upwards. Only the lowest three move with chinLength, and only the lowest
// four with jawWidth; those above are the same for every face of a sex, which keeps the cranium
// common.
Loft jawOf(Sex sex, const FaceShape& shape) {
    const float wide = shape.jawWidth;
    const float low = shape.chinLength;
    if (sex == Sex::Female) {
        return Loft({{-0.136f * low, 0.012f * wide, 0.088, 0.062},
                     {-0.127f * low, 0.03f * wide, 0.101, 0.036},
                     {-0.105f * low, 0.057f * wide, 0.107, -0.005},
                     {-0.076, 0.08f * std::sqrt(wide), 0.112, -0.045},
                     {-0.042, 0.094, 0.112, -0.08},
                     {-0.005, 0.1, 0.108, -0.1},
                     {0.035, 0.1, 0.112, -0.1},
                     {0.075, 0.08, 0.09, -0.09}},
                    0.12f);
    }
    // The root in the fourth row keeps a wide jaw from bulging past the fifth: at jawWidth 1.12 it
    // gives 0.086 * 1.058 = 0.091, still under 0.095, where the full factor would give 0.096.
    return Loft({{-0.148f * low, 0.024f * wide, 0.1, 0.06},
                 {-0.137f * low, 0.042f * wide, 0.114, 0.03},
                 {-0.113f * low, 0.067f * wide, 0.113, -0.012},
                 {-0.085, 0.086f * std::sqrt(wide), 0.116, -0.042},
                 {-0.048, 0.095, 0.114, -0.075},
                 {-0.005, 0.102, 0.111, -0.1},
                 {0.033, 0.102, 0.117, -0.1},
                 {0.075, 0.085, 0.094, -0.09}},
                0.16f);
}

// The band's two ends meet at the back, where a triangle takes the end that its middle is nearer to.
Vec2 faceCoordinates(Vec3 local, float side) {
    const float angle = std::atan2(local.x, local.z);
    // For a triangle on the +x side, a vertex at -3.1 radians becomes 3.14, next to its neighbours
    // at 3.1. Left alone, it would stretch the triangle across the whole band.
    const float unbroken = local.z < 0 && angle * side < 0 ? std::copysign(kPi, side) : angle;
    const Vec2 millimetres(-unbroken * kMillimetresPerRadian, -local.y * 1000);
    // The margin of 4 per cent above and below keeps texture filtering from reaching into the
    // neighbouring expression's row.
    const Vec2 share = glm::clamp((millimetres - kFaceBand.min()) / kFaceBand.size(), Vec2(0, 0.04f), Vec2(1, 0.96f));
    return {share.x, 1 - share.y / kExpressionCount};
}

// At most 0.5, high on the forehead. It fades to nothing 3 cm below the head's centre and 2 cm
// behind it.
float shadowOfPeak(Vec3 local) {
    return 0.5f * ease(-0.03f, 0.055f, local.y) * ease(-0.02f, 0.08f, local.z);
}

}  // namespace

Vec3 ScalpPoint::direction() const {
    const Vec2 angles = glm::radians(Vec2(around, up));
    return {std::sin(angles.x) * std::cos(angles.y), std::sin(angles.y), std::cos(angles.x) * std::cos(angles.y)};
}

// The inverse of direction(). The vector may have any length but zero, since only ratios of its
// parts count.
ScalpPoint ScalpPoint::towards(Vec3 direction, float lift) {
    return {glm::degrees(std::atan2(direction.x, direction.z)),
            glm::degrees(std::atan2(direction.y, std::hypot(direction.x, direction.z))), lift};
}

// The index is not checked: `face` must be from 0 to 4.
FaceShape faceShape(Sex sex, int face) {
    return (sex == Sex::Male ? kManFaces : kGirlFaces)[face];
}

// Keeps a reference to the anatomy, which must outlive the head. The jaw is lofted once here, as
// the field is sampled very many times.
Head::Head(const Anatomy& anatomy, FaceShape shape)
    : anatomy_(anatomy), shape_(shape), jaw_(jawOf(anatomy.rig().sex, shape)) {}

Vec3 Head::crownCentre() const {
    return anatomy_.headCentre() + kCrownOffset;
}

// Takes a point in the figure's space, whereas nose, ear and withFeatures take one relative to the
// head's centre.
float Head::skull(Vec3 point) const {
    const Vec3 local = point - anatomy_.headCentre();
    return join(jaw_(local), ellipsoid(local, kCrownOffset, kCrownRadii), 0.012f);
}

float Head::nose(Vec3 local) const {
    const float size = anatomy_.bySex(1.f, 0.8f);
    const float face = anatomy_.bySex(0.111f, 0.107f);
    const float tipHeight = anatomy_.bySex(-0.042f, -0.04f);
    const float ridge = capsule(local, {0, 0.004, face - 0.013f + 0.007f * shape_.noseBridge * size},
                                {0, tipHeight, face + (0.009f + 0.009f * shape_.noseBridge) * size}, 0.0075f * size,
                                0.0115f * size * std::sqrt(shape_.noseWidth));
    // One wing at positive x serves for both nostrils, because surface() folds the head's two
    // halves together first.
    const float wing =
        ellipsoid(local, {0.0125f * size * shape_.noseWidth, tipHeight - 0.004f, face + 0.004f}, Vec3(0.0092f * size));
    return join(ridge, wing, 0.008f);
}

float Head::ear(Vec3 local) const {
    // The ear stands away from the head towards its back edge, and leans back towards its top.
    const Vec3 turned(local.x + (local.z + 0.012f) * 0.5f - (local.y + 0.012f) * 0.12f, local.y,
                      local.z + (local.y + 0.012f) * 0.2f);
    const float size = anatomy_.bySex(1.f, 0.86f);
    const Vec3 centre(anatomy_.bySex(0.106f, 0.103f), -0.014, -0.014);
    const float shell = ellipsoid(turned, centre, Vec3(0.0095, 0.031, 0.02) * size);
    // The hollow is a smaller ellipsoid set 9 mm further out, so it cuts into the outer face only
    // and leaves a rim.
    return carve(shell, ellipsoid(turned, centre + Vec3(0.009, 0.002, 0.002), Vec3(0.007, 0.02, 0.012) * size), 0.005f);
}

float Head::withFeatures(Vec3 local, float skull) const {
    const float back = anatomy_.bySex(0.f, -0.003f);
    const float mouthHeight = anatomy_.bySex(-0.083f, -0.077f);
    const Vec3 cheek = Vec3(0.027, 0.024, 0.026) * std::sqrt(shape_.cheeks);
    float face = join(skull, ellipsoid(local, {0.054, -0.038, 0.071f + back}, cheek), 0.022f);
    // The eye sockets are carved after the cheeks are joined but before the nose and lips, or they
    // would bite into the bridge of the nose.
    face = carve(face, ellipsoid(local, {0.045, 0.001, 0.133f + back}, {0.036, 0.017, 0.024}), 0.022f);
    face = join(face, nose(local), 0.014f);
    const Vec3 lips(0.027, 0.012f * std::sqrt(shape_.lips), 0.009f + 0.003f * shape_.lips);
    return join(face, ellipsoid(local, {0, mouthHeight, 0.105f + back}, lips), 0.012f);
}

float Head::surface(Vec3 point) const {
    if (point.y < 1.72f) return anatomy_.upperBody(point);
    const Vec3 local = folded(point - anatomy_.headCentre());
    const float bare = skull(point);
    // The ears end about 1 cm in front of the centre and the cheeks begin at about 4 cm, so the
    // switch at 3 cm falls between them and each point pays for one set only.
    return onBody(point, local.z > 0.03f ? withFeatures(local, bare) : join(bare, ear(local), 0.006f));
}

float Head::onBody(Vec3 point, float head) const {
    if (point.y > 2.f) return head;
    // The nape runs smoothly into the skull, while the jaw keeps its edge.
    return join(head, anatomy_.upperBody(point), glm::mix(0.012f, 0.03f, ease(0.01f, -0.05f, point.z)));
}

// Starts from an estimate that is exact along the ellipsoid's axes, then steps in or out by the
// signed distance, three times over. The direction must have unit length, or the steps would be
// wrongly scaled.
float Head::scalpRadius(Vec3 direction) const {
    float radius = glm::length(direction * kCrownRadii);
    for (int pass = 0; pass < 3; ++pass) {
        const Vec3 point = crownCentre() + direction * radius;
        radius -= skull(point);
    }
    return radius;
}

Vec3 Head::place(ScalpPoint point) const {
    const Vec3 direction = point.direction();
    return crownCentre() + direction * (scalpRadius(direction) + point.lift);
}

// The inverse of place(). Lift is measured along the ray from the crown's centre, which itself has
// no direction and cannot be located.
ScalpPoint Head::locate(Vec3 point) const {
    const Vec3 offset = point - crownCentre();
    return ScalpPoint::towards(offset, glm::length(offset) - scalpRadius(glm::normalize(offset)));
}

Levels Head::mesh() const {
    const Vec3 centre = anatomy_.headCentre();
    const Field solid = [this](Vec3 point) { return surface(point); };
    // The cut runs kNeckOverlap below the seam, leaving a strip to tuck under the body's skin.
    const MeshData dense = trimmed(meshField(solid, {centre - Vec3(0.13, 0.21, 0.15), centre + 0.15f}, 0.0042f),
                                   [this](Vec3 point) { return anatomy_.aboveNeckSeam(point) + kNeckOverlap; });
    // Weights for the thinning: up to 15 on the face, up to 1 + 14 * 0.4 = 6.6 at the ears, and 1
    // from 2.04 m up, so triangles are spent on the features.
    const Field importance = [&](Vec3 point) {
        const float features = std::max(ease(0.03f, 0.1f, point.z), 0.4f * ease(0.1f, 0.108f, std::abs(point.x)));
        return 1 + 14 * features * ease(2.04f, 1.99f, point.y);
    };

    // The shadows of the features are painted, since vertices are too far apart to carry them.
    const Field featureless = [this](Vec3 point) { return onBody(point, skull(point)); };

    // In the match the head is a couple of dozen pixels high, and its features are painted: half its triangles do.
    const Levels levels = Levels::reduce(dense, 1150, importance, 0.5f).map([&](MeshData mesh) {
        occlude(mesh, featureless, kSkinShadowReach);
        for (Vertex& vertex : mesh.vertices) {
            // From the seam down to the end of the overlap the skin sinks by up to 3 mm. This
            // follows occlude, so the shadows are those of the unmoved skin.
            vertex.position -= vertex.normal * 0.003f * ease(0, -kNeckOverlap, anatomy_.aboveNeckSeam(vertex.position));
            vertex.uv.w = shadowOfPeak(vertex.position - centre);
        }
        return unwrapped(mesh, [&](const Vertex& vertex, Vec3 triangleCentre) {
            const Vec3 local = vertex.position - centre;
            // The throat lies behind the chin, so it is moved down the texture and out of the beard.
            const float throat = ease(-0.08f, -0.11f, local.y) * ease(0.004f, 0.016f, skull(vertex.position)) *
                                 ease(0.09f, 0.07f, local.z);
            // The side comes from the triangle, not the vertex, so a vertex on the back seam can
            // need u near 0 for one triangle and near 1 for its neighbour.
            return faceCoordinates(local - Vec3(0, 0.05f * throat, 0), triangleCentre.x);
        });
    });
    return bound(levels, toSkin(anatomy_, [this](Vec3 point) { return skull(point); }));
}

}  // namespace tennis::bake
