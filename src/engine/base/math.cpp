/*
 * Converts between Euler angles, quaternions and matrices. Both directions rely on the columns of
 * a rotation matrix being the turned x, y and z axes.
 */
#include "engine/base/math.h"

#include <glm/gtc/quaternion.hpp>

namespace tennis {

Quat fromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);

    Vec3 angles(std::atan2(-forward.y, level), 0, 0);
    if (level > 1e-4f) {
        angles.y = std::atan2(forward.x, forward.z);
        // Heading leaves the y components alone, and pitch scales both by the same cosine, so
        // their ratio gives the roll.
        angles.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, heading and roll are one and the same turn.
        angles.y = std::atan2(-axes[0].z, axes[0].x);
    }
    // -90 becomes 270, and 90 passes through 450 back to 90.
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return {1, 0, 0, 0};
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(up, z);
    // Stands in when `up` is parallel to `forward`. Looking along (0, 1, 0), it crosses +z with
    // that and gets (-1, 0, 0).
    const Vec3 anySide = glm::cross(std::abs(z.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(0, 1, 0), z);
    const Vec3 x = glm::normalize(glm::length(side) > 1e-6f ? side : anySide);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat blendRotations(Quat from, Quat to, float fraction) {
    const float alignment = glm::dot(from, to);
    // Between neighbouring keys the chord is as good as the arc, and much cheaper.
    if (std::abs(alignment) < 0.95f) return glm::slerp(from, to, fraction);
    // A quaternion and its negative are the same turn, so a negative alignment flips `to`. The
    // chord runs inside the unit sphere, hence the normalizing.
    return glm::normalize(from * (1 - fraction) + to * std::copysign(fraction, alignment));
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace tennis
