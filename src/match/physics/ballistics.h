#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/math.h"
#include "engine/physics/rigid_body.h"

// Small sums that the planners share. None of them gives a value that is not finite, whatever the ball does.
namespace tennis {

inline float safeSqrt(float value) {
    return std::sqrt(std::max(value, 0.f));
}

// Seconds, negative for what lies behind. A ball that does not move that way never gets there, which counts as 0.
inline float timeToCover(float distance, float speed) {
    return std::abs(speed) < 1e-4f ? 0 : distance / speed;
}

inline float sinDegrees(float degrees) {
    return std::sin(glm::radians(degrees));
}

inline float cosDegrees(float degrees) {
    return std::cos(glm::radians(degrees));
}

inline Vec3 onGround(Vec3 point) {
    return {point.x, 0, point.z};
}

// Where the straight ground line from `from` along `direction` has the given z.
inline Vec3 trackAt(Vec3 from, Vec3 direction, float z) {
    return {from.x + direction.x * timeToCover(z - from.z, direction.z), 0, z};
}

// The up and down of a ball in flight.
struct Arc {
    float height;
    float speed;  // upwards
    float gravity = kGravity;

    Arc after(float time) const {
        return {height + (speed - gravity * time / 2) * time, speed - gravity * time, gravity};
    }
    float apex() const { return height + speed * speed / (2 * gravity); }
    float highestAhead() const { return speed < 0 ? height : apex(); }
    float timeToLand() const { return (speed + safeSqrt(speed * speed + 2 * gravity * height)) / gravity; }

    // For a level above the apex these lie as far from the apex as they would for a level that much below it.
    float timeUpThrough(float level) const { return (speed - speedAt(level)) / gravity; }
    float timeDownThrough(float level) const { return (speed + speedAt(level)) / gravity; }

private:
    float speedAt(float level) const { return std::sqrt(std::abs(speed * speed - 2 * gravity * (level - height))); }
};

}  // namespace tennis
