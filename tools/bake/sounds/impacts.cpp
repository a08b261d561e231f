#include "bake/sounds/impacts.h"

namespace tennis::bake {
namespace {

constexpr float kAudibleDecays = 7;

// The near wall answers first, and then the stands.
Stereo onCourt(Stereo dry, float seconds) {
    Filter wall(2200);
    Wave slap(dry.size());
    std::ranges::transform(dry, slap.begin(), [&wall](Vec2 frame) { return wall.lowPass(frame.x); });
    mixIn(dry, slap, 0.047, 0.09f, -0.5f);
    mixIn(dry, slap, 0.083, 0.06f, 0.5f);
    return fadedOutBy(reverberated(std::move(dry), 0.9f, 0.13f), seconds, seconds / 2);
}

}  // namespace

Wave ringing(const std::vector<Mode>& modes, float attackSeconds) {
    const float longest = std::ranges::max(modes, {}, &Mode::decay).decay;
    return synthesize(longest * kAudibleDecays, [&](float time) {
        float sum = 0;
        for (const Mode& mode : modes) {
            sum += mode.gain * sine(mode.hertz, time) * struck(time, attackSeconds, mode.decay);
        }
        return sum;
    });
}

Wave noiseBurst(Filter band, float attackSeconds, float decaySeconds, unsigned seed) {
    Noise noise(seed);
    return synthesize(attackSeconds + decaySeconds * kAudibleDecays + 0.01f,
                      [&](float time) { return band.bandPass(noise()) * struck(time, attackSeconds, decaySeconds); });
}

// The hollow pock is the ball, the ping is the bed of strings with a membrane's overtones, and the thud is the frame.
Stereo racketStroke() {
    Stereo mix;
    mixIn(mix, ringing({{395, 0.9, 0.011}, {610, 0.75, 0.008}, {980, 0.5, 0.006}, {1420, 0.3, 0.004}}, 0.0008f), 0);
    mixIn(mix, ringing({{565, 0.3, 0.034}, {899, 0.15, 0.026}, {1209, 0.1, 0.02}, {1497, 0.05, 0.016}}, 0.002f), 0);
    mixIn(mix, ringing({{148, 0.45, 0.02}, {232, 0.3, 0.014}}, 0.002f), 0);
    mixIn(mix, noiseBurst(Filter(1900, 0.8), 0.0003f, 0.0045f, 1), 0, 2.6f);
    mixIn(mix, noiseBurst(Filter(4200, 0.7), 0.003f, 0.014f, 2), 0, 0.22f);
    // Rounding off the first peaks leaves room for the body of the sound.
    for (Vec2& frame : mix) {
        frame = glm::tanh(frame * 1.3f);
    }
    return onCourt(std::move(mix), 0.5f);
}

// Lower and duller than a stroke, with the scuff of the felt.
Stereo ballBounce() {
    Stereo mix;
    mixIn(mix, ringing({{172, 0.7, 0.016}, {288, 1, 0.014}, {470, 0.6, 0.009}, {790, 0.28, 0.006}}, 0.0012f), 0);
    mixIn(mix, noiseBurst(Filter(1100, 0.9), 0.0006f, 0.004f, 3), 0, 1.8f);
    mixIn(mix, noiseBurst(Filter(3000, 0.8), 0.004f, 0.01f, 4), 0, 0.16f);
    return onCourt(std::move(mix), 0.36f);
}

// The tape slaps, the cable hums, and the mesh shivers for a moment after.
Stereo ballInNet() {
    Stereo mix;
    mixIn(mix, noiseBurst(Filter(900, 0.7), 0.001f, 0.013f, 5), 0, 3);
    mixIn(mix, ringing({{92, 0.4, 0.06}, {187, 0.3, 0.045}, {281, 0.2, 0.03}, {376, 0.1, 0.025}}, 0.004f), 0);
    Noise chance(6);
    for (unsigned knot = 0; knot < 36; ++knot) {
        const float time = 0.01f + 0.36f * std::pow(chance.between(0, 1), 1.7f);
        const Filter band(chance.between(1400, 4200), 2);
        mixIn(mix, noiseBurst(band, 0.002f, 0.007f, knot), time, 0.7f * std::exp(-time / 0.13f), chance() / 2);
    }
    return onCourt(std::move(mix), 0.65f);
}

}  // namespace tennis::bake
