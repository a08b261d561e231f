/*
 * Finds when a ball's parabola first meets the ground or the net, and how far along a ray a box
 * begins. The ground is solved in closed form, while the net is searched in strides. Both sweeps
 * give a time and contact within the span asked for, or nothing; gap() gives the room left between
 * ball and surface, negative when they overlap.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <limits>

#include <glm/matrix.hpp>

#include "engine/scene/scene.h"

namespace tennis {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();
constexpr float kTouchingGap = 1e-4f;     // metres
constexpr float kShortestStride = 1e-3f;  // metres; a ball that slides along the net still gets on

// When a body `height` above the ground comes down on it.
float secondsToFall(float height, float rise, float acceleration) {
    if (acceleration >= 0) return rise < 0 ? height / -rise : kNever;
    // Solves height + rise·t + acceleration·t²/2 = 0 for the later root. From 4.9 m at rest under
    // -9.8 m/s² the impact speed is 9.8 m/s and the time 1 s. A ball that rises from height 0 gets
    // its next landing, not 0.
    const float impactSpeed = std::sqrt(rise * rise - 2 * acceleration * height);
    return (rise + impactSpeed) / -acceleration;
}

}  // namespace

std::optional<Touchdown> GroundCollider::sweep(const Flight& flight, float seconds) const {
    // A ball sunk deeper than the tolerance hits at once, whatever its velocity; a shallower one
    // counts as just touching, so it can still rise away.
    const float height = gap(flight.position, flight.radius);
    const float time =
        height < -kTouchingGap ? 0 : secondsToFall(std::max(height, 0.0f), flight.velocity.y, flight.acceleration.y);
    if (!(time <= seconds)) return std::nullopt;
    const Vec3 centre = flight.positionAt(time);
    return Touchdown{time, {.point = {centre.x, object().position().y, centre.z}, .normal = {0, 1, 0}}};
}

float GroundCollider::gap(Vec3 centre, float radius) const {
    return centre.y - radius - object().position().y;
}

// The slab is everything within half its thickness of a flat core.
Vec3 NetCollider::nearestOnCore(Vec3 point) const {
    // topEdge needs at least two points. The search leaves out both ends, so left and right stay
    // inside the list: with points at x = -6, 0 and 6, x = 3 lies between the last two.
    const float x = std::clamp(point.x, topEdge.front().x, topEdge.back().x);
    const auto right =
        std::ranges::lower_bound(topEdge.begin() + 1, topEdge.end() - 1, x, {}, [](Vec2 v) { return v.x; });
    const auto left = right - 1;
    const float top = glm::mix(left->y, right->y, (x - left->x) / (right->x - left->x));
    // Lowering the core by half the thickness puts the rounded top at the edge's height. Nothing
    // limits the slab below.
    return {x, std::min(point.y, top - thickness / 2), object().position().z};
}

float NetCollider::gap(Vec3 centre, float radius) const {
    return glm::distance(centre, nearestOnCore(centre)) - thickness / 2 - radius;
}

// Strides along the parabola, never further than the gap, so that no speed is enough to step through.
std::optional<Touchdown> NetCollider::sweep(const Flight& flight, float seconds) const {
    // Under constant acceleration the speed peaks at one end of the span, so this bounds it
    // throughout.
    const float topSpeed = std::max(glm::length(flight.velocity), glm::length(flight.velocityAt(seconds)));
    if (!std::isnormal(topSpeed)) return std::nullopt;  // strides of no time would never end
    for (float time = 0; time <= seconds;) {
        const Vec3 centre = flight.positionAt(time);
        const float distance = gap(centre, flight.radius);
        const Vec3 core = nearestOnCore(centre);
        // Only an approaching ball hits, so one that has just bounced is let go. A centre on the
        // core gives 0 here, which keeps normalize from a zero vector.
        if (distance < kTouchingGap && glm::dot(flight.velocityAt(time), centre - core) < 0) {
            const Vec3 normal = glm::normalize(centre - core);
            return Touchdown{time, {.point = core + normal * (thickness / 2), .normal = normal}};
        }
        // A gap of 0.5 m at 20 m/s allows 0.025 s. nextafter moves the time on even when the
        // stride is lost in rounding.
        time = std::nextafter(time + std::max(kShortestStride, distance) / topSpeed, kNever);
    }
    return std::nullopt;
}

std::optional<float> BoxCollider::distanceAlong(const Ray& ray) const {
    const Mat4 toLocal = glm::inverse(object().worldMatrix());
    const Vec3 origin = transformPoint(toLocal, ray.origin) - center;
    // With w = 0 the translation stays out. The length is not normalised, so the result is still
    // measured along the world ray, whatever the object's scale.
    const Vec3 direction(toLocal * Vec4(ray.direction, 0));
    if (!isFinite(origin)) return std::nullopt;

    // Starting at 0 gives 0 for a ray from inside, and makes a box behind the ray a miss because
    // leaves turns negative.
    float enters = 0;
    float leaves = kNever;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float first = (-half - origin[axis]) / direction[axis];
        const float second = (half - origin[axis]) / direction[axis];
        enters = std::max(enters, std::min(first, second));
        leaves = std::min(leaves, std::max(first, second));
    }
    if (enters > leaves) return std::nullopt;
    return enters;
}

BoxCollider* raycast(const Ray& ray) {
    BoxCollider* nearest = nullptr;
    float nearestDistance = kNever;
    for (BoxCollider* box : findComponents<BoxCollider>()) {
        const float distance = box->enabled() ? box->distanceAlong(ray).value_or(kNever) : kNever;
        if (distance < nearestDistance) {
            nearest = box;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace tennis
