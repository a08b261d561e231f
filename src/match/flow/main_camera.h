#pragma once

#include "engine/scene/object.h"

namespace tennis {

// After the walk-on, follows the player's depth: up and back as the player retreats, in and wider near the net.
class MainCamera : public Component {
public:
    enum class mainCameraState {
        CAMERA_STATE_NO_MOVE,
        CAMERA_STATE_INIT_POSITION,
        CAMERA_STATE_START_ACITION,  // the walk-on clip has the camera
        CAMERA_STATE_START_FOLLOW_PLAYER,
    };
    using enum mainCameraState;

    // For a player as far back as can be, at the baseline, and at the net.
    static constexpr Vec3 ZlargestPosition{0.5462f, 11.41873f, 48.9618f};
    static constexpr Vec3 playHighPosition{0.5462f, 10.29672f, 44.86079f};
    static constexpr Vec3 ZlowestPosition{0.5462f, 7.032913f, 30.2014f};
    static constexpr Vec3 playHighRotation{20.19289f, 180, 0.009185791f};
    static constexpr float playHighFieldOfView = 23;
    static constexpr float playLowFieldOfView = 30;
    static constexpr float playZLargestFieldOfView = 23;
    static constexpr float playZLowestFieldOfView = 30;

    static constexpr Vec3 playerStartPosition{0.5462f, 0.7487143f, 18.27634f};
    static constexpr Vec3 playerStartRotation{352.0955f, 180, 0.009185791f};
    static constexpr float playerStartFieldOfView = 30;

    // The share of the remaining way that is covered per second.
    static constexpr float positionSmooth_ZLargest = 3;
    static constexpr float positionSmooth_all = 4;
    static constexpr float positionSmooth_runBack = 2;

    static inline mainCameraState main_carema_state = CAMERA_STATE_START_ACITION;
    static inline Handle<Object> follow;

    Handle<Object> tennisTrans;

    void onStart() override;
    void onLateUpdate() override;

private:
    void takePose(Vec3 position, Vec3 eulerAngles, float fieldOfView);
    void followPlayer(float playerZ);
    void swingBack();
    void moveTowards(Vec3 target, float rate);
};

}  // namespace tennis
