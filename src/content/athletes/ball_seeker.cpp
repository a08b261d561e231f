#include "content/athletes/ball_seeker.h"

#include <utility>

#include <glm/ext/quaternion_common.hpp>

#include "engine/base/clock.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderers.h"
#include "match/flow/game_control.h"

namespace tennis {
namespace {

// Metres. The timing of the swing takes care of depth.
constexpr Vec3 kLeastStretch{-0.4, -1, 0};
constexpr Vec3 kMostStretch{0.4, 0.45, 0};
constexpr float kOverheadAbove = 2;  // a smash is left to the movers, which jump for it

constexpr float kFollowRate = 45;  // per second
constexpr float kUsualBounciness = 0.82f;

// Spin is left out, since the guess is made anew in every tick and what is left of its error shrinks.
Vec3 ballAfter(const RigidBody& ball, float seconds) {
    Vec3 place = ball.position() + ball.velocity * seconds;
    place.y -= kGravity * seconds * seconds / 2;
    if (place.y < 0) place.y *= -kUsualBounciness;
    return place;
}

// For a low ball the knees bend, the trunk leans over it and the racket's head drops below the hand.
Pose stretched(Pose pose, Vec3 stretch) {
    const float drop = std::max(-stretch.y, 0.f);
    const float side = glm::clamp(pose.racket.head.x - pose.pelvis.x, -1.f, 1.f);
    const Vec3 shift{0.5f * stretch.x, -0.27f * drop, 0};
    pose.pelvis += shift;
    pose.hips.x += 10 * drop;
    pose.chest += Vec3(16, 0, -10 * side) * drop;
    pose.head.x += 16 * drop;
    pose.freeArm.wrist += shift * 1.3f;
    pose.racket.head += stretch;
    pose.racket.shaft.y += 0.75f * stretch.y;
    return pose;
}

}  // namespace

BallSeeker::BallSeeker(ClipPlayer& clips, const Rig& rig, std::vector<FittedStroke> strokes)
    : clips_(clips), rig_(rig), strokes_(std::move(strokes)) {
    std::erase_if(strokes_, [](const FittedStroke& stroke) { return stroke.ball.y > kOverheadAbove; });
}

void BallSeeker::onLateUpdate() {
    for (const FittedStroke& stroke : strokes_) {
        for (const auto& [clip, contact] : {std::pair{stroke.clips.readyClip, FittedStroke::kReadyLength},
                                            std::pair{stroke.clips.hitClip, stroke.contactInHit()}}) {
            if (!clips_->isPlaying(clip)) continue;
            const ClipState& state = clips_->state(clip);
            adapt(stroke, state.time - contact, state.speed);
            return;
        }
    }
    stretch_ = Vec3(0);
}

void BallSeeker::adapt(const FittedStroke& stroke, float swingTime, float speed) {
    if (swingTime < 0) watchBall(stroke, -swingTime / speed);
    const float weight = glm::smoothstep(-0.32f, -0.06f, swingTime) * (1 - glm::smoothstep(0.02f, 0.28f, swingTime));
    const Pose keyed = toPose(stroke.swingAt(swingTime));
    addToBones(solvePose(rig_, keyed), solvePose(rig_, stretched(keyed, stretch_ * weight)));
}

void BallSeeker::watchBall(const FittedStroke& stroke, float secondsToContact) {
    if (!GameControl::Tennis) return;
    const RigidBody& ball = *GameControl::Tennis;
    const bool isComing = glm::dot(ball.velocity, object().forward()) < 0;
    if (!isComing) return;

    const Vec3 place = glm::conjugate(object().rotation()) * (ballAfter(ball, secondsToContact) - object().position());
    const Vec3 wanted = glm::clamp(place - stroke.ball, kLeastStretch, kMostStretch);
    stretch_ = glm::mix(wanted, stretch_, std::exp(-kFollowRate * clocks::gameDelta()));
}

// Only the difference is added, which leaves fades and the swing of hair and skirt as the clips have them.
void BallSeeker::addToBones(const SolvedPose& from, const SolvedPose& to) const {
    const Skeleton& skeleton = object().require<Skeleton>();
    boneObject(skeleton, Bone::Pelvis).localPosition += to.positions[Bone::Pelvis] - from.positions[Bone::Pelvis];
    for (std::size_t index = 0; index < animatedBoneCount(rig_.sex); ++index) {
        const auto bone = static_cast<Bone>(index);
        Quat& rotation = boneObject(skeleton, bone).localRotation;
        rotation = to.localRotation(bone) * glm::conjugate(from.localRotation(bone)) * rotation;
    }
}

}  // namespace tennis
