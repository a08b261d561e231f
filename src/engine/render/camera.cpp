/*
 * Converts points between the world, a camera's viewport (0 to 1) and pixels, and builds the view
 * and projection matrices. halfExtent() and pixelRect() underlie both, so drawing and picking
 * agree on field of view and aspect. The conversions to the world undo those from it when given
 * the same z.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/base/screen.h"
#include "engine/scene/scene.h"

namespace tennis {
namespace {

// Half the width and height of what the camera sees at a distance.
Vec2 halfExtent(const Camera& camera, float distance) {
    const Rect pixels = camera.pixelRect();
    // A viewport without height gets an aspect of 1, not a division by zero.
    const float aspect = pixels.height > 0 ? pixels.width / pixels.height : 1;
    const float halfHeight =
        camera.orthographic ? camera.orthographicHalfHeight : distance * std::tan(glm::radians(camera.fieldOfView) / 2);
    return {halfHeight * aspect, halfHeight};
}

}  // namespace

Camera* Camera::main() {
    const Object* object = findObjectWithTag("MainCamera");
    Camera* camera = object ? object->get<Camera>() : nullptr;
    // A disabled camera gives null; no other tagged object is tried.
    return camera && camera->enabled() ? camera : nullptr;
}

Rect Camera::pixelRect() const {
    const Vec2 size = targetTexture ? Vec2(targetTexture->width(), targetTexture->height()) : screen::size();
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

int Camera::pixelWidth() const {
    return roundHalfEven(pixelRect().width);
}

int Camera::pixelHeight() const {
    return roundHalfEven(pixelRect().height);
}

Mat4 Camera::viewMatrix() const {
    // Inverts the object's rotation and translation; the conjugate of a unit quaternion is its
    // inverse. The object's scale is left out.
    const Quat inverse = glm::conjugate(object().rotation());
    return composeMatrix(inverse * -object().position(), inverse, Vec3(1));
}

Mat4 Camera::projectionMatrix() const {
    const Vec2 half = halfExtent(*this, nearPlane);
    if (orthographic) return glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    return glm::frustum(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::worldToViewport(Vec3 point) const {
    const Vec3 seen = transformPoint(viewMatrix(), point);
    // With a 90 degree view and z = 10 the half height is 10, so y = 5 gives 0.75. Behind a
    // perspective camera z and the extent are negative, which mirrors the point, so callers have
    // to look at z.
    const Vec2 half = halfExtent(*this, seen.z);
    if (half.x == 0 || half.y == 0) return {0, 0, seen.z};
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 seen = worldToViewport(point);
    const Rect pixels = pixelRect();
    return {pixels.min() + Vec2(seen) * pixels.size(), seen.z};
}

Vec3 Camera::viewportToWorld(Vec3 point) const {
    const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * halfExtent(*this, point.z), point.z);
    return object().position() + object().rotation() * seen;
}

Vec3 Camera::screenToWorld(Vec3 point) const {
    const Rect pixels = pixelRect();
    return viewportToWorld({(Vec2(point) - pixels.min()) / pixels.size(), point.z});
}

Ray Camera::screenRay(Vec2 point) const {
    // The ray starts on the near plane, so distances along it count from there. Taking a second
    // point on the far plane serves both projections; orthographic rays come out parallel.
    const Vec3 origin = screenToWorld({point, nearPlane});
    return {origin, glm::normalize(screenToWorld({point, farPlane}) - origin)};
}

}  // namespace tennis
