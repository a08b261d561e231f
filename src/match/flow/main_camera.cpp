/*
 * Moves the match camera according to the shared main_carema_state. A request for
 * CAMERA_STATE_INIT_POSITION jumps to the play pose and then turns into following by itself. While
 * following, the player's depth sets the camera's depth linearly, and height and field of view are
 * read from parabolas through the fixed poses.
 */
#include "match/flow/main_camera.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "match/players/side.h"

namespace tennis {
namespace {

constexpr float playerLargestPosition = TennisSpace::ZlargePosition;
constexpr float playerRunToBottomPosition = TennisSpace::PlayerBottomPosition.z;
constexpr float playerCloestNet = TennisSpace::closetHitZPosition_player;

constexpr Vec3 kFar = MainCamera::ZlargestPosition;
constexpr Vec3 kPlay = MainCamera::playHighPosition;
constexpr Vec3 kNear = MainCamera::ZlowestPosition;

// Metres of the camera's depth to one of the player's, behind the baseline and inside it.
constexpr float Zradio_ZLargest = (kFar.z - kPlay.z) / (playerLargestPosition - playerRunToBottomPosition);
// With the player at playerCloestNet this brings the camera exactly to kNear.z: 44.86 - 14.66 =
// 30.20.
constexpr float Zradio_large = (kPlay.z - kNear.z) / (playerRunToBottomPosition - playerCloestNet);

// Height and field of view go with the square of the camera's depth.
struct Parabola {
    float Kradio;
    float Bradio;

    // Fits B + K * z * z through the play pose and one other, whose depth must differ from
    // kPlay.z. For kNearHeight, K is about 0.003 and B about 4.33.
    constexpr Parabola(float atPlayPose, float otherZ, float atOtherZ)
        : Kradio((atOtherZ - atPlayPose) / (otherZ * otherZ - kPlay.z * kPlay.z)),
          Bradio(atPlayPose - kPlay.z * kPlay.z * Kradio) {}

    constexpr float at(float z) const { return Bradio + Kradio * z * z; }
};

constexpr Parabola kFarHeight{kPlay.y, kFar.z, kFar.y};
constexpr Parabola kNearHeight{kPlay.y, kNear.z, kNear.y};
constexpr Parabola kFieldOfView{MainCamera::playHighFieldOfView, kNear.z, MainCamera::playLowFieldOfView};

}  // namespace

void MainCamera::onStart() {
    main_carema_state = CAMERA_STATE_START_ACITION;
    takePose(playerStartPosition, playerStartRotation, playerStartFieldOfView);
}

void MainCamera::onLateUpdate() {
    if (main_carema_state == CAMERA_STATE_INIT_POSITION) {
        if (ClipPlayer* walkOn = object().get<ClipPlayer>()) walkOn->stop();
        takePose(playHighPosition, playHighRotation, playHighFieldOfView);
        main_carema_state = CAMERA_STATE_START_FOLLOW_PLAYER;
    } else if (main_carema_state == CAMERA_STATE_START_FOLLOW_PLAYER && follow) {
        const float playerZ = follow->position().z;
        // With a reach of 2, a player at z = 40 is passed once the ball is at z = 43. From here on
        // tennisTrans must be set as well as follow.
        const bool ballHasPassed = tennisTrans->position().z - playerZ >= playerSide.reach + 1;
        ballHasPassed ? swingBack() : followPlayer(playerZ);
    }
}

void MainCamera::takePose(Vec3 position, Vec3 eulerAngles, float fieldOfView) {
    object().setPosition(position);
    object().setEulerAngles(eulerAngles);
    object().require<Camera>().fieldOfView = fieldOfView;
}

void MainCamera::followPlayer(float playerZ) {
    const float behindBaseline = playerZ - playerRunToBottomPosition;
    if (behindBaseline >= 0) {
        const float z = kPlay.z + behindBaseline * Zradio_ZLargest;
        return moveTowards({kPlay.x, kFarHeight.at(z), z}, positionSmooth_ZLargest);
    }
    const float z = kPlay.z + behindBaseline * Zradio_large;
    // The field of view takes the value for the target depth at once, while the position eases
    // towards it.
    object().require<Camera>().fieldOfView = kFieldOfView.at(z);
    moveTowards({kPlay.x, kNearHeight.at(z), z}, positionSmooth_all);
}

void MainCamera::swingBack() {
    moveTowards(playHighPosition, positionSmooth_runBack);
    object().require<Camera>().fieldOfView =
        std::clamp(kFieldOfView.at(object().position().z), playZLargestFieldOfView, playZLowestFieldOfView);
}

void MainCamera::moveTowards(Vec3 target, float rate) {
    // At rate 4 a step of 0.02 s covers 8% of what is left. The clamp keeps a long frame from
    // overshooting the target.
    object().setPosition(glm::mix(object().position(), target, std::clamp(clocks::gameDelta() * rate, 0.f, 1.f)));
}

}  // namespace tennis
