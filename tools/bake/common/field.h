#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>

#include "engine/base/math.h"

namespace tennis::bake {

// The signed distance to a surface in metres, negative inside.
using Field = std::function<float(Vec3)>;

// Eases from 0 at `from` to 1 at `to`, whichever of them is the larger.
inline float ease(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// The union of two solids, with the crease between them filled over `fillet` metres.
inline float join(float a, float b, float fillet) {
    const float overlap = std::max(fillet - std::abs(a - b), 0.f) / fillet;
    return std::min(a, b) - overlap * overlap * fillet / 4;
}

inline float intersect(float a, float b, float fillet) {
    return -join(-a, -b, fillet);
}

inline float carve(float solid, float tool, float fillet) {
    return intersect(solid, -tool, fillet);
}

inline float capsule(Vec3 point, Vec3 from, Vec3 to, float fromRadius, float toRadius) {
    const Vec3 axis = to - from;
    const float along = std::clamp(glm::dot(point - from, axis) / glm::dot(axis, axis), 0.f, 1.f);
    return glm::length(point - from - axis * along) - glm::mix(fromRadius, toRadius, along);
}

inline float ellipsoid(Vec3 point, Vec3 centre, Vec3 radii) {
    const Vec3 scaled = (point - centre) / radii;
    const float reach = glm::length(scaled);
    const float slope = glm::length(scaled / radii);
    return slope < 1e-6f ? -radii.x : reach * (reach - 1) / slope;
}

inline float ellipse(Vec2 point, Vec2 centre, Vec2 radii) {
    return ellipsoid({point, 0}, {centre, 0}, {radii, 1});
}

// Bodies are symmetrical, so only the side of positive x is described.
inline Vec3 folded(Vec3 point) {
    return {std::abs(point.x), point.y, point.z};
}

Vec3 gradient(const Field& field, Vec3 point, float step);
Vec3 nearestOnSurface(const Field& field, Vec3 point);

// A solid along the y axis that passes smoothly through a table of cross-sections.
class Loft {
public:
    struct Section {
        float height;
        float halfWidth;
        float front;  // z
        float back;
    };

    // A squareness of 0 gives elliptical sections, 0.5 nearly rectangular ones.
    Loft(std::initializer_list<Section> sections, float squareness = 0);

    float operator()(Vec3 point) const;
    Section at(float height) const;

private:
    static constexpr int kSteps = 256;

    float stepAt(float height) const;

    float bottom_;
    float top_;
    float squareness_;
    std::array<Vec3, kSteps + 1> shapes_;  // half width, half depth, middle z
    std::array<Vec3, kSteps + 1> slopes_;
};

}  // namespace tennis::bake
