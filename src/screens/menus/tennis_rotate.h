#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

class Camera;

// An ornament of the main menu: a ball that turns about a random axis at one of three points of the design screen.
class tennisRotate : public Component {
public:
    static constexpr float kDistanceFromCamera = 20.4f;

    Handle<Camera> cam;
    Handle<Object> plane;  // follows the ball across the screen
    float runspeed = 30;   // degrees per second
    Vec3 runDirection{0};
    int currentNum = 1;
    Vec3 tennisScreenPoint1{453.4f, 390.9f, 8.7f};
    Vec3 tennisScreenPoint2{609.4f, 269.7f, 8.7f};
    Vec3 tennisScreenPoint3{698.6f, 95.1f, 8.7f};

    void onStart() override;
    void onUpdate() override;

private:
    Vec2 designPoint() const;
};

}  // namespace tennis
