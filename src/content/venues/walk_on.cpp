#include <array>

#include "content/venues/match_props.h"
#include "engine/render/camera.h"

namespace tennis {
namespace {

constexpr const char* kClipName = "WalkOn";
constexpr float kKeysPerSecond = 60;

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

// The first starts from the camera's own start pose, cranes over the net to show the stands and finds the opponent.
// The second circles the player and draws back to the play pose.
constexpr std::array<Shot, 2> kShots{{
    {0,
     2.45f,
     {{{{0.5462f, 0.7487f, 18.276f}, {0.5462f, 3.525f, -1.72f}, 30},
       {{0, 3.6f, 21}, {0.5f, 8.5f, -2}, 62},
       {{1.2f, 2.6f, 10}, {1.8f, 1.9f, 0.9f}, 40},
       {{3.1f, 1.3f, 6.9f}, {2.1f, 1.35f, 0.9f}, 31}}}},
    {2.45f,
     4.95f,
     {{{{4.1f, 1.25f, 23.6f}, {-0.95f, 1.35f, 26.6f}, 32},
       {{6.6f, 1.6f, 28.5f}, {-0.95f, 1.4f, 26.6f}, 40},
       {{3.4f, 4.6f, 36}, {-0.6f, 1, 25.4f}, 40},
       {{0.5462f, 10.29672f, 44.86079f}, {0.5462f, 2.9409f, 24.86079f}, 23}}}},
}};

Framing between(const Framing& from, const Framing& to, float fraction) {
    return {glm::mix(from.eye, to.eye, fraction), glm::mix(from.target, to.target, fraction),
            glm::mix(from.fieldOfView, to.fieldOfView, fraction)};
}

Framing framingAt(const Shot& shot, float fraction) {
    const float eased = applyEase(Ease::InOut, fraction);
    std::array<Framing, 4> points = shot.controls;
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
    for (const Shot& shot : kShots) {
        const int last = static_cast<int>((shot.end - shot.start) * kKeysPerSecond);
        for (int key = 0; key <= last; ++key) {
            const float fraction = static_cast<float>(key) / static_cast<float>(last);
            const float time = glm::mix(shot.start, shot.end, fraction);
            const Framing framing = framingAt(shot, fraction);
            move.position.push_back({time, framing.eye});
            move.rotation.push_back({time, lookRotation(framing.target - framing.eye)});
            zoom.curve.push_back({time, framing.fieldOfView});
        }
    }
    return {.name = kClipName, .length = kShots.back().end, .transforms = {move}, .values = {zoom}};
}

}  // namespace

ClipPlayer& addWalkOnClip(Object& camera) {
    auto& player = camera.add<ClipPlayer>();
    player.add(walkOnClip());
    player.playOnEnable = kClipName;
    return player;
}

}  // namespace tennis
