#include "content/athletes/attitude.h"

#include <algorithm>
#include <array>

namespace tennis {
namespace {

constexpr float kStepLiftPerMetre = 0.3f;
constexpr float kHighestStep = 0.11f;  // metres

// Every number of an attitude, each of which is interpolated by itself.
using Channels = std::array<float, sizeof(Attitude) / sizeof(float)>;

void forEachChannel(auto& attitude, auto visit) {
    auto& [trunk, rightFoot, leftFoot] = attitude.body;
    auto& [right, left] = attitude.arms;
    for (auto* vector : {&trunk.pelvis, &rightFoot.ball, &leftFoot.ball, &right.grip, &right.shaft, &right.face,
                         &right.elbow, &left.wrist, &left.elbow}) {
        visit(vector->x);
        visit(vector->y);
        visit(vector->z);
    }
    for (auto* number :
         {&trunk.lean, &trunk.hipTurn, &trunk.chestTurn, &trunk.tilt, &trunk.gaze.x, &trunk.gaze.y, &rightFoot.heel,
          &rightFoot.heading, &leftFoot.heel, &leftFoot.heading, &left.onRacket, &left.palmUp}) {
        visit(*number);
    }
}

Channels toChannels(const Attitude& attitude) {
    Channels channels{};
    forEachChannel(attitude, [next = channels.begin()](float value) mutable { *next++ = value; });
    return channels;
}

Attitude toAttitude(const Channels& channels) {
    Attitude attitude;
    forEachChannel(attitude, [next = channels.begin()](float& value) mutable { value = *next++; });
    return attitude;
}

Vec3 betweenShoulders(const Pose& pose) {
    const Quat hips = fromEuler(pose.hips);
    const Quat chest = fromEuler(pose.chest);
    return pose.pelvis + hips * Vec3(0, 0.14f, -0.01f) + blendRotations(hips, chest, 0.5f) * Vec3(0, 0.18f, 0) +
           chest * Vec3(0, 0.19f, -0.01f);
}

// Per second. It is zero where a channel turns round or holds still, so that no key is overshot.
Channels slopesAt(const std::vector<AttitudeKey>& keys, std::size_t index) {
    Channels slopes{};
    if (index == 0 || index + 1 == keys.size()) return slopes;
    const auto before = toChannels(keys[index - 1].attitude);
    const auto here = toChannels(keys[index].attitude);
    const auto after = toChannels(keys[index + 1].attitude);
    for (std::size_t channel = 0; channel < slopes.size(); ++channel) {
        const float in = (here[channel] - before[channel]) / (keys[index].time - keys[index - 1].time);
        const float out = (after[channel] - here[channel]) / (keys[index + 1].time - keys[index].time);
        if (in * out > 0) slopes[channel] = 2 * in * out / (in + out);
    }
    return slopes;
}

Attitude between(const std::vector<AttitudeKey>& keys, std::size_t first, float fraction) {
    const float seconds = keys[first + 1].time - keys[first].time;
    const float rest = 1 - fraction;
    const Channels slopesOut = slopesAt(keys, first);
    const Channels slopesIn = slopesAt(keys, first + 1);
    const auto to = toChannels(keys[first + 1].attitude);
    auto values = toChannels(keys[first].attitude);
    for (std::size_t channel = 0; channel < values.size(); ++channel) {
        values[channel] = glm::mix(values[channel], to[channel], glm::smoothstep(0.f, 1.f, fraction)) +
                          (slopesOut[channel] * rest - slopesIn[channel] * fraction) * fraction * rest * seconds;
    }
    return toAttitude(values);
}

float stepLift(const FootPose& from, const FootPose& to, float fraction) {
    if (from.ball.y > 0 || to.ball.y > 0) return 0;
    return std::min(glm::distance(from.ball, to.ball) * kStepLiftPerMetre, kHighestStep) * std::sin(kPi * fraction);
}

}  // namespace

Pose toPose(const Attitude& attitude) {
    const Trunk& trunk = attitude.body.trunk;
    Pose pose{.pelvis = trunk.pelvis,
              .hips = {trunk.lean * 0.85f, trunk.hipTurn, trunk.tilt * 0.25f},
              .chest = {trunk.lean, trunk.chestTurn, trunk.tilt},
              .head = {trunk.gaze, trunk.tilt * 0.3f},
              .rightFoot = attitude.body.rightFoot,
              .leftFoot = attitude.body.leftFoot};

    const Vec3 origin = betweenShoulders(pose);
    const Quat turn = fromEuler({0, trunk.chestTurn, 0});
    const auto& [right, left] = attitude.arms;
    const Vec3 shaft = turn * glm::normalize(right.shaft);
    pose.racket = {origin + turn * right.grip + shaft * kRacketReach, shaft, turn * right.face, turn * right.elbow};
    // The free hand keeps to its own path until it is nearly there, or it would cut across the chest.
    const float hold = glm::smoothstep(0.3f, 1.f, left.onRacket);
    pose.freeArm = {origin + turn * left.wrist, turn * left.elbow, hold, left.palmUp};
    return pose;
}

FootPose mirrored(const FootPose& foot) {
    return {mirrored(foot.ball), foot.heel, -foot.heading};
}

Body mirrored(const Body& body) {
    const Trunk& trunk = body.trunk;
    return {
        {mirrored(trunk.pelvis), trunk.lean, -trunk.hipTurn, -trunk.chestTurn, -trunk.tilt, trunk.gaze * Vec2(1, -1)},
        mirrored(body.leftFoot),
        mirrored(body.rightFoot)};
}

Arms mirrored(const Arms& arms) {
    const auto& [right, left] = arms;
    return {{mirrored(right.grip), mirrored(right.shaft), -mirrored(right.face), mirrored(left.elbow)},
            {mirrored(left.wrist), mirrored(right.elbow), left.onRacket}};
}

Body shifted(Body body, Vec3 offset) {
    body.trunk.pelvis += offset;
    body.rightFoot.ball += offset;
    body.leftFoot.ball += offset;
    return body;
}

Attitude holdingBallAt(const Rig& rig, Attitude attitude, Vec3 ball) {
    const Quat unturn = fromEuler({0, -attitude.body.trunk.chestTurn, 0});
    // The hand turns a little whenever the wrist moves, so it takes a few tries.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Vec3 held = solvePose(rig, toPose(attitude)).carry(rig, Bone::LeftHand, rig.heldBall);
        attitude.arms.left.wrist += unturn * (ball - held);
    }
    return attitude;
}

Attitude flowThrough(const std::vector<AttitudeKey>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &AttitudeKey::time);
    if (next == keys.begin()) return next->attitude;
    const auto last = next - 1;
    if (next == keys.end()) return last->attitude;

    const float fraction = (time - last->time) / (next->time - last->time);
    Attitude attitude = between(keys, static_cast<std::size_t>(last - keys.begin()), fraction);
    const Body& from = last->attitude.body;
    const Body& to = next->attitude.body;
    attitude.body.rightFoot.ball.y += stepLift(from.rightFoot, to.rightFoot, fraction);
    attitude.body.leftFoot.ball.y += stepLift(from.leftFoot, to.leftFoot, fraction);
    return attitude;
}

}  // namespace tennis
