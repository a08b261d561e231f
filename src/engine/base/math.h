#pragma once

#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is in metres, left-handed, y up; an object looks along its local +z. All of these types start out as zero or
// as the identity.
namespace tennis {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // r, g, b, a from 0 to 1, as displayed, not premultiplied

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Color kWhite{1, 1, 1, 1};

constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // Half-open: the far edges belong to the neighbour.
    bool contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

// Euler angles are degrees, applied about z, then x, then y. Positive x looks down; positive y turns +z towards +x.
Quat fromEuler(Vec3 degrees);
Vec3 toEuler(Quat rotation);  // each angle in [0, 360)
Quat lookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
Quat blendRotations(Quat from, Quat to, float fraction);  // along the shorter arc
Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 transformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

inline bool isFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline int roundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace tennis
