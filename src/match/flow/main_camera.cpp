#include "match/flow/main_camera.h"

#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "match/players/side.h"

namespace tennis {
namespace {

constexpr float kBaselineStandZ = TennisSpace::PlayerBottomPosition.z;

// 0 at the play pose and 1 at `end`. Height and field of view go with the square of the camera's depth.
float progressTowards(Vec3 end, float z) {
    const float start = MainCamera::playHighPosition.z;
    return (z * z - start * start) / (end.z * end.z - start * start);
}

// The camera's depth is linear in the player's, and reaches `end` when the player is at `playerEndZ`.
Vec3 positionFor(float playerZ, Vec3 end, float playerEndZ) {
    const Vec3 start = MainCamera::playHighPosition;
    const float z = glm::mix(start.z, end.z, (playerZ - kBaselineStandZ) / (playerEndZ - kBaselineStandZ));
    return {start.x, glm::mix(start.y, end.y, progressTowards(end, z)), z};
}

float fieldOfViewAt(float z) {
    return glm::mix(MainCamera::playHighFieldOfView, MainCamera::playLowFieldOfView,
                    progressTowards(MainCamera::ZlowestPosition, z));
}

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
    if (playerZ >= kBaselineStandZ) {
        return moveTowards(positionFor(playerZ, ZlargestPosition, TennisSpace::ZlargePosition), positionSmooth_ZLargest);
    }
    const Vec3 target = positionFor(playerZ, ZlowestPosition, TennisSpace::closetHitZPosition_player);
    object().require<Camera>().fieldOfView = fieldOfViewAt(target.z);
    moveTowards(target, positionSmooth_all);
}

void MainCamera::swingBack() {
    moveTowards(playHighPosition, positionSmooth_runBack);
    object().require<Camera>().fieldOfView =
        std::clamp(fieldOfViewAt(object().position().z), playZLargestFieldOfView, playZLowestFieldOfView);
}

void MainCamera::moveTowards(Vec3 target, float rate) {
    object().setPosition(glm::mix(object().position(), target, std::clamp(clocks::gameDelta() * rate, 0.f, 1.f)));
}

}  // namespace tennis
