/*
 * Builds the camera's opening move as a clip of two shots and attaches it to the camera. Each shot
 * is a cubic Bézier curve over eye, target and field of view together; walkOnClip samples it into
 * closely spaced keys, which the ClipPlayer then plays. The shots follow each other in time, and
 * the second ends on MainCamera's play pose, so that the game can take over without a jump.
 */
#include <array>

#include "content/venues/match_props.h"
#include "engine/render/camera.h"
#include "match/flow/main_camera.h"

namespace tennis {
namespace {

constexpr const char* kClipName = "WalkOn";
constexpr float kKeysPerSecond = 60;

// The view is held as a point to look at, not as a rotation, so that a blend can keep a subject in
// frame while the eye moves. It has no roll, and eye and target must differ for the direction to
// exist.
struct Framing {
    Vec3 eye;
    Vec3 target;
    float fieldOfView;
};

// One unbroken move along a Bézier curve, easing in and out.
struct Shot {
    float start;  // seconds of game time since the scene began
    float end;
    std::array<Framing, 4> controls;
};

// Puts the target 20 units ahead along the view's own z axis. The direction is the same at any
// distance, but the distance affects how the target blends with those of the other controls.
Framing framingOf(Vec3 position, Vec3 eulerAngles, float fieldOfView) {
    constexpr float kTargetDistance = 20;
    return {position, position + fromEuler(eulerAngles) * Vec3(0, 0, kTargetDistance), fieldOfView};
}

// The first shot cranes over the net to show the stands, and finds the opponent. The second circles the player on the
// sunny side and draws back.
std::array<Shot, 2> shots() {
    constexpr Vec3 kOpponent{2.1f, 1.3f, 0.9f};  // each between the two places in which a match can begin
    constexpr Vec3 kPlayer{-0.95f, 1.25f, 26.6f};
    const Framing start =
        framingOf(MainCamera::playerStartPosition, MainCamera::playerStartRotation, MainCamera::playerStartFieldOfView);
    const Framing play =
        framingOf(MainCamera::playHighPosition, MainCamera::playHighRotation, MainCamera::playHighFieldOfView);
    // A Bézier curve passes through its first and last controls and is merely drawn towards the
    // two between. So the outer ones must be the exact poses to start and end on, while the inner
    // ones can be tuned freely.
    return {{{.start = 0,
              .end = 2.45f,
              .controls = {{start,
                            {{0, 3.6f, 21}, {0.5f, 8.5f, -2}, 62},
                            {{1.2f, 2.6f, 10}, kOpponent + Vec3(0, 0.6f, 0), 40},
                            {{3.1f, 1.3f, 6.9f}, kOpponent, 31}}}},
             {.start = 2.45f,
              .end = 4.95f,
              .controls = {{{{3.9f, 1.3f, 22.9f}, kPlayer, 32},
                            {{6.8f, 1.6f, 28}, kPlayer, 40},
                            {{3.4f, 4.6f, 36}, kPlayer - Vec3(0, 0.3f, 1.2f), 40},
                            play}}}}};
}

Framing between(const Framing& from, const Framing& to, float fraction) {
    return {glm::mix(from.eye, to.eye, fraction), glm::mix(from.target, to.target, fraction),
            glm::mix(from.fieldOfView, to.fieldOfView, fraction)};
}

Framing framingAt(const Shot& shot, float fraction) {
    const float eased = applyEase(Ease::InOut, fraction);
    std::array<Framing, 4> points = shot.controls;
    // De Casteljau's method: each pass blends neighbours and leaves one point fewer, from four
    // down to one. Going upwards in place works because points[i + 1] still holds the value of the
    // previous pass. At an eased 0.5 the controls weigh 1/8, 3/8, 3/8 and 1/8.
    for (std::size_t count = points.size() - 1; count > 0; --count) {
        for (std::size_t i = 0; i < count; ++i) {
            points[i] = between(points[i], points[i + 1], eased);
        }
    }
    return points.front();
}

Clip walkOnClip() {
    TransformTrack move;
    ValueTrack zoom{.apply = [](Object& camera, float degrees) { camera.require<Camera>().fieldOfView = degrees; }};
    for (const Shot& shot : shots()) {
        // The first shot has 2.45 * 60 = 147 steps and so 148 keys. The fraction is divided by
        // this same whole number, so the last key falls on the shot's end even when the product is
        // rounded down. A shot must last at least one step, or the division would be by zero.
        const int last = static_cast<int>((shot.end - shot.start) * kKeysPerSecond);
        for (int key = 0; key <= last; ++key) {
            const float fraction = static_cast<float>(key) / static_cast<float>(last);
            // The last key of the first shot and the first key of the second share the time 2.45
            // but hold different views, which makes a cut between them.
            const float time = glm::mix(shot.start, shot.end, fraction);
            const Framing framing = framingAt(shot, fraction);
            move.position.push_back({time, framing.eye});
            move.rotation.push_back({time, lookRotation(framing.target - framing.eye)});
            zoom.curve.push_back({time, framing.fieldOfView});
        }
    }
    // The keys were added in order of time, so the last one gives the length of the whole clip.
    return {.name = kClipName, .length = zoom.curve.back().time, .transforms = {move}, .values = {zoom}};
}

}  // namespace

ClipPlayer& addWalkOnClip(Object& camera) {
    auto& player = camera.add<ClipPlayer>();
    player.add(walkOnClip());
    player.playOnEnable = kClipName;
    return player;
}

}  // namespace tennis
