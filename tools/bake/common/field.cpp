/*
 * Finds slopes and nearest points of distance fields by sampling them, and evaluates lofted
 * solids. A loft works out its spline once, in the constructor, as a table of 257 shapes and their
 * slopes. Each later query only blends two neighbouring entries, which keeps it cheap when a
 * mesher asks for thousands of points.
 */
#include "bake/common/field.h"

#include <vector>

namespace tennis::bake {
namespace {

// Rows are a height followed by the values at that height.
Vec4 splineAt(const std::vector<Vec4>& rows, float height) {
    const int last = static_cast<int>(rows.size()) - 1;
    int row = 0;
    while (row < last - 1 && height > rows[row + 1].x) {
        ++row;
    }
    const float span = rows[row + 1].x - rows[row].x;
    const auto tangent = [&](int index) {
        // At the first and last row the chord spans one interval instead of two.
        const Vec4 chord = rows[std::min(index + 1, last)] - rows[std::max(index - 1, 0)];
        return chord / chord.x * span;
    };
    const float t = (height - rows[row].x) / span;
    return glm::mix(rows[row], rows[row + 1], t * t * (3 - 2 * t)) +
           t * (1 - t) * ((1 - t) * tangent(row) - t * tangent(row + 1));
}

}  // namespace

Vec3 gradient(const Field& field, Vec3 point, float step) {
    Vec3 sum(0);
    // Four corners of a tetrahedron are enough for a slope. In a linear field their weighted sum
    // is 4 * step times the gradient, hence the division.
    for (const Vec3& corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
        sum += corner * field(point + corner * step);
    }
    return sum / (4 * step);
}

Vec3 nearestOnSurface(const Field& field, Vec3 point) {
    // Newton steps towards the zero level. The small term in the divisor prevents a division by
    // zero where the field is flat.
    for (int pass = 0; pass < 3; ++pass) {
        const Vec3 slope = gradient(field, point, 0.002f);
        point -= slope * field(point) / (glm::dot(slope, slope) + 1e-3f);
    }
    return point;
}

Loft::Loft(std::initializer_list<Section> sections, float squareness)
    : bottom_(sections.begin()->height), top_((sections.end() - 1)->height), squareness_(squareness) {
    std::vector<Vec4> rows;
    for (const Section& section : sections) {
        // A front of 0.13 and a back of -0.153 become a half depth of 0.1415 around a middle z of
        // -0.0115.
        rows.emplace_back(section.height, section.halfWidth, (section.front - section.back) / 2,
                          (section.front + section.back) / 2);
    }
    const float stepHeight = (top_ - bottom_) / kSteps;
    for (int step = 0; step <= kSteps; ++step) {
        const Vec4 row = splineAt(rows, bottom_ + stepHeight * step);
        shapes_[step] = {row.y, row.z, row.w};
    }
    for (int step = 0; step <= kSteps; ++step) {
        // Slopes are taken over up to 12 steps on either side to smooth them. The window is cut
        // short at the ends, so the divisor uses its real length.
        const int below = std::max(step - 12, 0);
        const int above = std::min(step + 12, kSteps);
        slopes_[step] = (shapes_[above] - shapes_[below]) / (stepHeight * (above - below));
    }
}

float Loft::stepAt(float height) const {
    // Staying just under 1 keeps the whole step at 255 or below, so that the entry after it
    // exists.
    return std::clamp((height - bottom_) / (top_ - bottom_), 0.f, 0.9999f) * kSteps;
}

Loft::Section Loft::at(float height) const {
    const Vec3 shape = shapes_[static_cast<int>(stepAt(height))];
    return {height, shape.x, shape.z + shape.y, shape.z - shape.y};
}

float Loft::operator()(Vec3 point) const {
    const float step = stepAt(point.y);
    const int below = static_cast<int>(step);
    const Vec3 shape = glm::mix(shapes_[below], shapes_[below + 1], step - below);
    const Vec3 slope = glm::mix(slopes_[below], slopes_[below + 1], step - below);
    const float beyondEnds = std::max(bottom_ - point.y, point.y - top_);

    const Vec2 offset(point.x / shape.x, (point.z - shape.z) / shape.y);
    const float reach = glm::length(offset);
    // On the axis there is no direction to divide by.
    if (reach < 1e-3f) return std::max(-std::min(shape.x, shape.y), beyondEnds);

    const Vec2 way = offset / reach;
    const Vec2 share = way * way;
    // Squareness acts most on the diagonal, where the shares multiply to 0.25: at 0.35 the wall
    // bulges there to 1 / 0.9125, about 1.1 times the ellipse.
    const float level = (reach * (1 - squareness_ * share.x * share.y) - 1) / glm::length(way / Vec2(shape));
    // A leaning wall is nearer than it is when measured on the level.
    const float lean = share.x * slope.x + share.y * slope.y + way.y * slope.z;
    return intersect(level / std::sqrt(1 + lean * lean), beyondEnds, 0.012f);
}

}  // namespace tennis::bake
