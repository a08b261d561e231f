/*
 * Poses dressed athletes in a tiny runtime and returns pictures of them. The constructor makes one
 * camera, the light and a model of each sex, which stay for the life of the studio. `call` leaves
 * a single model active and `shoot` draws whatever stands there, so a shot shows the figure of the
 * last call.
 */
#include "bake/athletes/studio.h"

#include "engine/render/frame.h"
#include "engine/scene/scene.h"

namespace tennis::bake {
namespace {

constexpr int kSupersampling = 2;

void light(Lighting& lighting) {
    lighting.sunDirection = glm::normalize(Vec3(0.52f, 0.52f, 0.68f));
    lighting.sunColor = {0.74f, 0.68f, 0.6f};
    lighting.skyColor = {0.42f, 0.45f, 0.54f};
    lighting.groundColor = {0.32f, 0.28f, 0.28f};
    lighting.rimColor = {1.1f, 1.25f, 1.5f};
}

}  // namespace

Studio::Studio(const std::filesystem::path& bakedFolder)
    : runtime_({.width = 16, .height = 16, .assetFolder = bakedFolder}) {
    camera_ = createObject("Camera").add<Camera>();
    camera_->clearColor = Color(0);
    camera_->farPlane = 20;
    light(createObject("Lighting").add<Lighting>());
    for (const Sex sex : {Sex::Male, Sex::Female}) {
        models_[static_cast<std::size_t>(sex)] =
            buildAthlete(createObject("Model"), {.sex = sex, .detail = Detail::Studio, .castsShadow = false});
    }
}

Athlete& Studio::call(Sex sex, std::span<const int> outfit, const Pose& pose, float turn) {
    Athlete& model = *models_[static_cast<std::size_t>(sex)];
    for (const auto& other : models_) {
        other->object().setActive(other == &model);
    }
    model.object().setEulerAngles({0, turn, 0});
    model.handBall->setActive(false);
    model.wear(outfit);
    applyPose(*model.skeleton, solvePose(rigOf(sex), pose));
    return model;
}

Image Studio::shoot(const Shot& shot) {
    Object& mount = camera_->object();
    // The angles must be set before `forward` is read, since the camera backs away from the target
    // along it.
    mount.setEulerAngles({shot.pitch, 180, shot.roll});
    mount.setPosition(shot.target - mount.forward() * shot.distance);
    // A height of 1 seen from a distance of 3 gives 2 * atan(0.5 / 3), about 18.9 degrees.
    camera_->fieldOfView = glm::degrees(2 * std::atan2(shot.height / 2, shot.distance));
    const glm::ivec2 size = shot.size * kSupersampling;
    TexturePtr& film = camera_->targetTexture;
    // Shots of the same size in a row share one film.
    if (!film || glm::ivec2(film->width(), film->height()) != size)
        film = Texture::renderTarget("Film", size.x, size.y);
    runtime_.draw();
    return rendering::readTarget(film).shrunk(kSupersampling);
}

}  // namespace tennis::bake
