#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <vector>

#include "engine/base/math.h"

namespace tennis::bake {

inline constexpr float kSampleRate = 44100;
inline constexpr float kTurn = 2 * kPi;

using Wave = std::vector<float>;
using Stereo = std::vector<Vec2>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

// Asks `sampleAt` for every sample in turn, by its time in seconds. The very end is faded, so that it cannot click.
Wave synthesize(float seconds, const std::function<float(float time)>& sampleAt);

inline float sine(float hertz, float time) {
    return std::sin(kTurn * hertz * time);
}

// Rises within `attack` seconds, and dies away by a factor of e in every `decay`.
inline float struck(float time, float attack, float decay) {
    return std::clamp(time / attack, 0.f, 1.f) * std::exp(-time / decay);
}

// Rises within `attack` seconds, holds until `length`, and is gone `release` seconds later.
inline float held(float time, float attack, float length, float release) {
    return glm::smoothstep(0.f, attack, time) * (1 - glm::smoothstep(length, length + release, time));
}

// The same seed gives the same sound on every machine.
class Noise {
public:
    explicit Noise(unsigned seed) : generator_(seed) {}

    float between(float low, float high);
    float operator()() { return between(-1, 1); }

private:
    std::mt19937 generator_;
};

// A filter of two poles. Its resonance is the centre frequency over the width of the band.
class Filter {
public:
    explicit Filter(float hertz, float resonance = 0.707f);

    float lowPass(float sample);
    float bandPass(float sample);
    float highPass(float sample);

private:
    void step(float sample);

    float gain_;
    float damping_;
    Vec2 memory_;
    float low_ = 0;
    float band_ = 0;
};

// `pan` runs from -1 on the left to 1 on the right. The mix grows as needed.
void mixIn(Stereo& mix, const Wave& wave, double startSeconds, float gain = 1, float pan = 0);
void mixIn(Stereo& mix, const Stereo& other, double startSeconds, float gain = 1);
Stereo centred(const Wave& wave);

// Adds the echoes of a space in which sound dies away in `seconds`, and lengthens the mix by as much.
Stereo reverberated(Stereo dry, float seconds, float wetness);

Stereo fadedOutBy(Stereo mix, float seconds, float fadeSeconds);

// Lays whatever rings on after `seconds` over the beginning, so that the sound repeats without a seam.
Stereo looped(const Stereo& mix, double seconds);

// Brings the loudest fifth of a second to a level in dB below full scale, or as near as the peaks allow.
Stereo levelled(Stereo mix, float decibels);

void writeWav(const Stereo& mix, const std::filesystem::path& file);  // throws std::runtime_error

}  // namespace tennis::bake
