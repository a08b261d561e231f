#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace tennis {

// Looks along its object's +z. Cameras draw in ascending depth, those with a target texture first.
class Camera : public Component {
public:
    enum class Clear { SolidColor, DepthOnly };

    float fieldOfView = 60;  // vertical, degrees
    bool orthographic = false;
    float orthographicHalfHeight = 1;
    float nearPlane = 0.3f;
    float farPlane = 300;
    Rect viewport{0, 0, 1, 1};  // fractions of the screen or the target, from the bottom left
    float depth = 0;
    std::uint32_t cullingMask = ~0u;  // one bit per object layer
    Clear clear = Clear::SolidColor;
    Color clearColor{0, 0, 0, 1};
    TexturePtr targetTexture;

    static Camera* main();  // the active camera tagged "MainCamera"

    bool sees(int layer) const { return (cullingMask >> layer) & 1u; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    // In all of these z is the distance in front of the camera.
    Vec3 worldToViewport(Vec3 point) const;
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    Ray screenRay(Vec2 point) const;
};

// The light of whatever the cameras see on this object's layer. Without one, a default daylight applies.
class Lighting : public Component {
public:
    Vec3 sunDirection{0.42f, 0.74f, 0.52f};  // towards the sun
    Vec3 sunColor{0.80f, 0.72f, 0.60f};      // all colours here are linear
    Vec3 skyColor{0.40f, 0.46f, 0.58f};
    Vec3 groundColor{0.27f, 0.25f, 0.25f};
    Vec3 rimColor{0.65f, 0.80f, 1.0f};
    Color shadowColor{0.02f, 0.04f, 0.12f, 0.36f};  // of flattened shadows, as displayed
};

}  // namespace tennis
