#include "content/athletes/gaits.h"

#include "content/athletes/stances.h"

namespace tennis {
namespace {

struct Gait {
    Vec3 travel;
    float cycle;    // seconds for a step with each foot
    float planted;  // the share of the cycle that a foot spends on the ground
    float lift;     // metres
    Vec3 home;      // of the right foot, half way through its time on the ground
    float heading;
    Curve<float> heel;  // degrees, over the cycle from the moment of landing
};

float fractionOf(float cycles) {
    return cycles - std::floor(cycles);
}

// `phase` counts cycles from a landing; `side` is 1 for the right foot and -1 for the left.
FootPose footAt(const Gait& gait, float phase, float side) {
    phase = fractionOf(phase);
    const Vec3 stride = gait.travel * gait.cycle;
    FootPose foot{gait.home * Vec3(side, 1, 1), sample(gait.heel, phase), gait.heading * side};
    if (phase < gait.planted) {
        foot.ball += stride * (gait.planted / 2 - phase);
    } else {
        // The foot leaves and meets the ground at the ground's own speed.
        const float flight = (phase - gait.planted) / (1 - gait.planted);
        const float catchUp = glm::mix(glm::smoothstep(0.f, 1.f, flight), flight, 0.25f);
        foot.ball += stride * (gait.planted / 2 - phase + catchUp);
        foot.ball.y = gait.lift * std::sin(kPi * std::pow(flight, 0.75f));
    }
    // With the toes up, the foot rocks on its heel.
    foot.ball.y += 0.22f * std::sin(glm::radians(std::max(-foot.heel, 0.f)));
    return foot;
}

// `swing` is 1 when the right leg is furthest forward; `sink` is 1 when the body is over a planted foot.
struct Beat {
    float swing;
    float sink;
};

Motion cycleOf(std::string name, const Gait& gait, float leftFootDelay, std::function<Attitude(Beat)> upperBody) {
    const auto attitudeAt = [=](float time) {
        // A cycle starts over the planted right foot, where it is closest to standing.
        const float phase = time / gait.cycle + gait.planted / 2;
        const float angle = 2 * kPi * time / gait.cycle;
        Attitude attitude = upperBody({.swing = -std::sin(angle), .sink = std::cos(2 * angle)});
        attitude.body.rightFoot = footAt(gait, phase, 1);
        attitude.body.leftFoot = footAt(gait, phase - leftFootDelay, -1);
        return attitude;
    };
    return {.name = std::move(name),
            .length = gait.cycle,
            .wrap = WrapMode::Loop,
            .attitudeAt = attitudeAt,
            .travel = gait.travel};
}

Motion run() {
    const Gait gait{
        .travel{0, 0, kRunPace},
        .cycle = 0.76f,
        .planted = 0.3f,
        .lift = 0.36f,
        .home{0.1, 0, 0.04},
        .heading = 4,
        .heel{{0, 0}, {0.13, 4, Ease::In}, {0.3, 52, Ease::Out}, {0.48, 92, Ease::InOut}, {0.9, -8}, {1, 0}}};
    return cycleOf("run", gait, 0.5f, [](Beat beat) {
        const auto [swing, sink] = beat;
        return Attitude{
            .body{{{0, 1.055f - 0.035f * sink, 0.08}, 20 + sink, -9 * swing, 13 * swing, 0, {2, 0}}},
            .arms{{{0.33f + 0.04f * swing, -0.38f - 0.07f * swing, 0.16f - 0.24f * swing},
                   {0.05, 0.7f - 0.2f * swing, 0.7f + 0.2f * swing},
                   {-1, 0, 0},
                   {0.4, -0.5, -1}},
                  {{-0.25f + 0.06f * swing, -0.33f + 0.11f * swing, 0.14f + 0.25f * swing}, {-0.4, -0.5, -1}}}};
    });
}

Motion runBack() {
    const Gait gait{.travel{0, 0, -kBackPace},
                    .cycle = 0.56f,
                    .planted = 0.29f,
                    .lift = 0.17f,
                    .home{0.19, 0, 0.02},
                    .heading = 8,
                    .heel{{0, 40, Ease::Out}, {0.3, 6, Ease::InOut}, {0.85, 52}, {1, 40}}};
    return cycleOf("runBack", gait, 0.5f, [](Beat beat) {
        const auto [swing, sink] = beat;
        return Attitude{
            .body{{{0, 1.03f - 0.025f * sink, -0.1}, 12, 8 * swing, -6 * swing, 0, {-4, 0}}},
            .arms{{{0.28, -0.36, 0.32f + 0.08f * swing}, {-0.1, 0.75, 0.65}, {-1, 0, -0.1}, {0.7, -0.7, -0.7}},
                  {{-0.3, -0.33, 0.26f - 0.12f * swing}, {-0.7, -0.7, -0.7}}}};
    });
}

// A skip in the ready stance: the trailing foot lands first and pushes off. `side` is 1 for the right.
Motion sideStep(std::string name, float side) {
    const Gait gait{.travel{side * kSidePace, 0, 0},
                    .cycle = 0.4f,
                    .planted = 0.42f,
                    .lift = 0.11f,
                    .home{0.33, 0, 0.14},
                    .heading = 12,
                    .heel{{0, 16}, {0.2, 10}, {0.5, 28}, {1, 16}}};
    return cycleOf(std::move(name), gait, -0.3f * side, [side](Beat beat) {
        Attitude attitude = kReadyStance;
        attitude.body.trunk.pelvis.y += 0.01f - 0.03f * beat.swing * side;
        attitude.body.trunk.tilt = -5 * side;
        attitude.body.trunk.chestTurn = 6 * side;
        return attitude;
    });
}

}  // namespace

std::vector<Motion> runningMotions() {
    return {run(), runBack(), sideStep("LeftMove", -1), sideStep("RightMove", 1)};
}

Motion walkingMotion() {
    const Gait gait{.travel{0, 0, 1.05},
                    .cycle = 1.2f,
                    .planted = 0.6f,
                    .lift = 0.06f,
                    .home{0.11, 0, 0.13},
                    .heading = 6,
                    .heel{{0, -16, Ease::Out},
                          {0.12, 0},
                          {0.36, 0, Ease::In},
                          {0.6, 42, Ease::Out},
                          {0.68, 50, Ease::InOut},
                          {1, -16}}};
    return cycleOf("Walk", gait, 0.5f, [](Beat beat) {
        // Unlike a runner, a walker is tallest over the planted foot.
        const auto [swing, sink] = beat;
        return Attitude{.body{{{0, 1.122f + 0.016f * sink, 0}, 2, -6 * swing, 5 * swing, 1.5f * swing, {1, 0}}},
                        .arms{{{0.32, -0.68, 0.1f - 0.1f * swing},
                               {-0.06, -0.8f - 0.1f * swing, 0.6},
                               {-0.6, -0.45, -0.66},
                               {0.3, 0, -1}},
                              {{-0.29, -0.61f + 0.025f * swing, 0.06f + 0.17f * swing}, {-0.3, 0, -1}}}};
    });
}

}  // namespace tennis
