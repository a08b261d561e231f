/*
 * Gathers axis-aligned boxes from points and other boxes, starting from kNoBounds, which leaves
 * the other operand of unite() unchanged.
 */
#pragma once

#include <array>
#include <limits>

#include "engine/base/math.h"

namespace tennis {

// Contains nothing, and is the starting point for gathering bounds.
inline const Bounds kNoBounds{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};

inline bool isEmpty(const Bounds& bounds) {
    // One axis is enough, as kNoBounds is inverted on all three; a single point is not empty.
    return bounds.min.x > bounds.max.x;
}

inline Bounds unite(const Bounds& a, const Bounds& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

inline Bounds unite(const Bounds& bounds, Vec3 point) {
    return unite(bounds, Bounds{point, point});
}

inline std::array<Vec3, 8> corners(const Bounds& bounds) {
    std::array<Vec3, 8> points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Each bit picks the maximum on one axis: 5 gives max x, min y and max z.
        points[i] = glm::mix(bounds.min, bounds.max, glm::bvec3(i & 1, i & 2, i & 4));
    }
    return points;
}

inline Bounds transformBounds(const Mat4& matrix, const Bounds& bounds) {
    Bounds moved = kNoBounds;
    // The corners of the inverted box would otherwise unite into a huge one.
    if (isEmpty(bounds)) return moved;
    for (const Vec3& corner : corners(bounds)) {
        moved = unite(moved, transformPoint(matrix, corner));
    }
    return moved;
}

}  // namespace tennis
