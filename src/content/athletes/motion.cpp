#include "content/athletes/motion.h"

#include <algorithm>
#include <utility>

namespace tennis {
namespace {

using enum Bone;

constexpr float kFrameSeconds = 1.f / 60;
constexpr int kLeadInFrames = 50;  // long enough for a swing to forget how it began, so that loops close

// Something that hangs from a bone's joint and lags behind the body.
struct Dangle {
    Bone bone;
    Vec3 hang;        // from the joint to the weight, at rest
    float stiffness;  // per second squared
    float damping;    // per second
    float drag;       // acceleration for each m/s of travel
    float leash;      // the furthest that the weight strays, in metres
};

constexpr Dangle kDangles[] = {
    {PonytailRoot, {0, -0.2f, -0.12f}, 190, 11, 3, 0.11f},
    {PonytailTip, {0, -0.24f, -0.03f}, 110, 9, 4, 0.2f},
    {SkirtFrontRight, {0.1f, -0.26f, 0.15f}, 260, 12, 0, 0.035f},
    {SkirtBackRight, {0.1f, -0.26f, -0.15f}, 200, 11, 1.5f, 0.06f},
    {SkirtFrontLeft, {-0.1f, -0.26f, 0.15f}, 260, 12, 0, 0.035f},
    {SkirtBackLeft, {-0.1f, -0.26f, -0.15f}, 200, 11, 1.5f, 0.06f},
};

// A weight on a damped spring, which turns its bone towards itself.
class Pendulum {
public:
    Pendulum(const Dangle& dangle, const SolvedPose& pose) : dangle_(dangle), weight_(restingPlace(pose)) {}

    void swing(SolvedPose& pose, Vec3 travel) {
        const Vec3 rest = restingPlace(pose);
        const Vec3 pull = (rest - weight_) * dangle_.stiffness - velocity_ * dangle_.damping - travel * dangle_.drag;
        velocity_ += pull * kFrameSeconds;
        weight_ += velocity_ * kFrameSeconds;

        // It may swing away from the body, but not into it.
        const Vec3 outwards = pose.rotations[dangle_.bone] * glm::normalize(dangle_.hang * Vec3(1, 0, 1));
        const Vec3 stray = weight_ - rest - outwards * std::min(glm::dot(weight_ - rest, outwards), 0.f);
        const Vec3 leashed = stray * dangle_.leash / glm::length(Vec4(stray, dangle_.leash));
        const Vec3 hang = rest - pose.positions[dangle_.bone];
        Quat& rotation = pose.rotations[dangle_.bone];
        rotation = shortestTurn(glm::normalize(hang), glm::normalize(hang + leashed)) * rotation;
    }

private:
    Vec3 restingPlace(const SolvedPose& pose) const {
        return pose.positions[dangle_.bone] + pose.rotations[dangle_.bone] * dangle_.hang;
    }

    Dangle dangle_;
    Vec3 weight_;
    Vec3 velocity_;
};

std::vector<TransformTrack> emptyTracks(Sex sex) {
    std::vector<TransformTrack> tracks(animatedBoneCount(sex));
    for (std::size_t index = 0; index < tracks.size(); ++index) {
        tracks[index].target = boneName(static_cast<Bone>(index));
    }
    return tracks;
}

void addFrame(std::vector<TransformTrack>& tracks, float time, const SolvedPose& pose) {
    tracks[indexOf(Pelvis)].position.push_back({time, pose.positions[Pelvis]});
    for (std::size_t index = 0; index < tracks.size(); ++index) {
        tracks[index].rotation.push_back({time, pose.localRotation(static_cast<Bone>(index))});
    }
}

}  // namespace

std::function<Attitude(float)> keyed(std::vector<AttitudeKey> keys) {
    return [keys = std::move(keys)](float time) { return flowThrough(keys, time); };
}

Clip solveMotion(const Rig& rig, const Motion& motion) {
    const auto timeOf = [&](int frame) { return motion.exactAt + static_cast<float>(frame) * kFrameSeconds; };
    const auto solveFrame = [&](int frame) { return solvePose(rig, toPose(motion.attitudeAt(timeOf(frame)))); };
    const int first = static_cast<int>(std::floor(-motion.exactAt / kFrameSeconds));
    const int last = static_cast<int>(std::ceil((motion.length - motion.exactAt) / kFrameSeconds));

    int frame = first;
    std::vector<Pendulum> pendulums;
    if (rig.sex == Sex::Female) {
        frame -= kLeadInFrames;
        for (const Dangle& dangle : kDangles) {
            pendulums.emplace_back(dangle, solveFrame(frame));
        }
    }

    Clip clip{.name = motion.name, .length = motion.length, .wrap = motion.wrap, .transforms = emptyTracks(rig.sex)};
    for (; frame <= last; ++frame) {
        SolvedPose pose = solveFrame(frame);
        for (Pendulum& pendulum : pendulums) {
            pendulum.swing(pose, motion.travel);
        }
        if (frame >= first) addFrame(clip.transforms, timeOf(frame), pose);
    }
    return clip;
}

}  // namespace tennis
