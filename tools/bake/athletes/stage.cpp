/*
 * Sets up one camera, one set of lights and one model of each sex, and takes every picture with
 * them. A call must come before its shot: it shows, dresses and poses the wanted model, and the
 * next call replaces all that.
 */
#include "bake/athletes/stage.h"

#include "engine/scene/scene.h"

namespace tennis::bake {
namespace {

void light(Lighting& lighting) {
    lighting.sunDirection = glm::normalize(Vec3(0.6f, 0.54f, 0.6f));
    lighting.sunColor = {0.74f, 0.67f, 0.58f};
    lighting.skyColor = {0.36f, 0.39f, 0.48f};
    lighting.groundColor = {0.27f, 0.23f, 0.24f};
    lighting.rimColor = {0.9f, 1.05f, 1.3f};
}

}  // namespace

Stage::Stage(const Folders& folders) : studio_(folders) {
    camera_ = createObject("Camera").add<Camera>();
    camera_->farPlane = 20;
    light(createObject("Lighting").add<Lighting>());
    for (const Sex sex : {Sex::Male, Sex::Female}) {
        models_[static_cast<std::size_t>(sex)] =
            buildAthlete(createObject("Model"),
                         {.sex = sex, .wearer = Wearer::Sitter, .detail = Detail::Studio, .castsShadow = false});
    }
}

Athlete& Stage::call(Sex sex, int character, std::span<const int> outfit, const Pose& pose, float turn) {
    Athlete& model = *models_[static_cast<std::size_t>(sex)];
    for (const auto& other : models_) {
        other->object().setActive(other == &model);
    }
    model.object().setEulerAngles({0, turn, 0});
    model.handBall->setActive(false);
    model.sitter = character;
    model.wear(outfit);
    applyPose(*model.skeleton, solvePose(rigOf(sex), pose));
    return model;
}

Image Stage::shoot(const Shot& shot) {
    Object& mount = camera_->object();
    mount.setEulerAngles({shot.pitch, 180, shot.roll});
    // Needs the rotation set first, since it steps back from the target along the camera's forward
    // direction.
    mount.setPosition(shot.target - mount.forward() * shot.distance);
    // The angle at which shot.height just fills the picture at the target: 1.2 m seen from 5 m
    // gives 2 * atan(0.12), about 13.7 degrees.
    camera_->fieldOfView = glm::degrees(2 * std::atan2(shot.height / 2, shot.distance));
    return studio_.shoot(*camera_, shot.size * kEnlargement);
}

}  // namespace tennis::bake
