/*
 * Gives a figure a softened copy of its character's movement by offsetting a carrier object that
 * holds the pelvis. A late update eases the facing first, then the height, comparing both with the
 * state kept from the tick before. The feet are measured last, in the new placement, and lift the
 * figure if one is below the court.
 */
#include "content/athletes/poise.h"

#include <algorithm>

#include <glm/ext/quaternion_common.hpp>

#include "content/figures/rig.h"
#include "engine/base/clock.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

constexpr float kTurnRate = 20;            // per second
constexpr float kFallAcceleration = 14;    // m/s²; brisker than the ball's, which keeps a tall figure from floating
constexpr float kPlacedAnewBeyond = 0.6f;  // metres in one tick, which nobody runs

}  // namespace

void Poise::insertAbovePelvis(const Skeleton& skeleton) {
    Object& pelvis = boneObject(skeleton, Bone::Pelvis);
    Object& carrier = pelvis.parent()->addChild("Poise");
    pelvis.setParent(&carrier, Object::Keep::LocalPlacement);
    carrier.add<Poise>().toes_ = {boneObject(skeleton, Bone::RightToe), boneObject(skeleton, Bone::LeftToe)};
}

void Poise::onEnable() {
    lastPosition_ = object().parent()->position();
    facing_ = object().parent()->rotation();
}

void Poise::onLateUpdate() {
    // In a pause the character's height equals lastPosition_.y, which followHeight would take for
    // the end of a fall, and the figure would drop at once.
    if (clocks::gameDelta() == 0) return;
    const Object& character = *object().parent();
    const Vec3 position = character.position();
    if (glm::distance(position, lastPosition_) > kPlacedAnewBeyond) facing_ = character.rotation();

    followTurn(character.rotation());
    // Must come before lastPosition_ is overwritten, since a descent is recognised by comparing
    // the two heights.
    followHeight(position.y);
    lastPosition_ = position;

    object().localPosition.y = height_ - position.y;
    object().localPosition.y -= std::min(lowestFoot(), 0.f);
}

void Poise::followTurn(Quat facing) {
    // The old facing keeps a share of exp(-20 * dt), about 0.72 at 60 ticks per second, so the
    // pace of the turn doesn't depend on the tick rate.
    facing_ = blendRotations(facing, facing_, std::exp(-kTurnRate * clocks::gameDelta()));
    // Undoes the character's own rotation, so that the figure faces along facing_ in the world.
    object().localRotation = glm::conjugate(facing) * facing_;
}

// Goes up with the character, and comes down in free fall.
void Poise::followHeight(float height) {
    if (height > 0 && height < lastPosition_.y) {
        fallSpeed_ += kFallAcceleration * clocks::gameDelta();
        height_ = std::max(height_ - fallSpeed_ * clocks::gameDelta(), 0.f);
    } else {
        fallSpeed_ = 0;
        height_ = height;
    }
}

float Poise::lowestFoot() const {
    const float toeHeight = rigOf(Sex::Male).joints[Bone::RightToe].y;
    return std::min(toes_[0]->position().y, toes_[1]->position().y) - toeHeight;
}

}  // namespace tennis
