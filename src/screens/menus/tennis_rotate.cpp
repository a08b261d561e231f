/*
 * Places a ball and its backing plane at a chosen screen point once, then turns the ball a little
 * each tick.
 */
#include "screens/menus/tennis_rotate.h"

#include "core/global_define.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace tennis {

void tennisRotate::onStart() {
    GlobalDefine::Init();
    rng::reseedFromClock();
    // Very short vectors are drawn again, because normalizing one near zero gives no usable axis.
    // The zero start value makes the loop run at least once.
    while (glm::length(runDirection) < 0.1f) {
        runDirection = {rng::range(-1.0f, 1.0f), rng::range(-1.0f, 1.0f), rng::range(-1.0f, 1.0f)};
    }
    runDirection = glm::normalize(runDirection);

    const Vec2 pixel = designPoint() * GlobalDefine::screenScale;
    const Vec3 position = GlobalDefine::SetWorldToScreenPoint(*cam, pixel.x, pixel.y, kDistanceFromCamera);
    object().setPosition(position);
    // The plane takes the ball's x and y but keeps its own depth.
    plane->setPosition({position.x, position.y, plane->position().z});
}

void tennisRotate::onUpdate() {
    // Scaled by game time, so the speed does not depend on the frame rate.
    object().rotate(runDirection * runspeed * clocks::gameDelta());
}

Vec2 tennisRotate::designPoint() const {
    switch (currentNum) {
        case 1: return tennisScreenPoint1;
        case 2: return tennisScreenPoint2;
        case 3: return tennisScreenPoint3;
        default: return {0, 0};
    }
}

}  // namespace tennis
