/*
 * Makes, shapes and saves sound as plain lists of samples. Waves are computed sample by sample,
 * mixed into a stereo buffer that grows as needed, and then echoed, faded, looped or levelled as a
 * whole before being written as 16-bit WAV. Filters and echoes carry state from one sample to the
 * next, so they must be fed in order and need a fresh object for each signal.
 */
#include "bake/sounds/wave.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tennis::bake {
namespace {

constexpr float kPeakCeiling = 0.7f;  // leaves room for a second sound on top

// A ring buffer whose output is the sample put in `samples` inputs ago, or silence until then.
// Read the output before calling input, which overwrites that very slot and moves on.
class Delay {
public:
    explicit Delay(std::size_t samples) : line_(samples) {}

    float output() const { return line_[next_]; }
    void input(float sample) {
        line_[next_] = sample;
        next_ = (next_ + 1) % line_.size();
    }

private:
    Wave line_;
    std::size_t next_ = 0;
};

// Parallel echoes that lose their treble as they repeat, smeared by all-pass stages.
class Room {
public:
    Room(float seconds, std::size_t spread) {
        for (const std::size_t samples : {1433, 1601, 1867, 2053, 2251, 2399, 2617, 2797}) {
            // An echo makes this many trips in `seconds`, and the feedback is chosen so that
            // together they leave a thousandth, or -60 dB. For 0.6 seconds and 1433 samples that
            // is about 18.5 trips at 0.69 each.
            const float trips = seconds * kSampleRate / static_cast<float>(samples + spread);
            echoes_.push_back({Delay(samples + spread), std::pow(0.001f, 1 / trips)});
        }
        for (const std::size_t samples : {557, 443, 337, 223}) {
            diffusers_.emplace_back(samples + spread);
        }
    }

    float answer(float sample) {
        float sum = 0;
        for (Echo& echo : echoes_) {
            sum += echo.delay.output() / 3;
            echo.dulled = glm::mix(echo.delay.output(), echo.dulled, 0.45f);
            echo.delay.input(sample + echo.dulled * echo.feedback);
        }
        for (Delay& diffuser : diffusers_) {
            // An all-pass stage spreads the echoes in time without favouring a pitch. It needs the
            // old output twice, so the input comes last.
            const float fed = sum + diffuser.output() / 2;
            sum = diffuser.output() - fed / 2;
            diffuser.input(fed);
        }
        return sum;
    }

private:
    struct Echo {
        Delay delay;
        float feedback;
        float dulled = 0;
    };

    std::vector<Echo> echoes_;
    std::vector<Delay> diffusers_;
};

// Slides a window of 0.2 seconds along the mix, adding the newest frame's energy and dropping the
// oldest's. The divisor counts both channels, so a steady 0.5 in each gives 0.5. A mix shorter
// than the window is still averaged over all of it.
float loudestLevel(const Stereo& mix) {
    const std::size_t window = samplesIn(0.2);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        energy += glm::dot(mix[i], mix[i]) - (i >= window ? glm::dot(mix[i - window], mix[i - window]) : 0);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(2 * window)));
}

void appendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>(value >> (8 * i));
    }
}

std::string wavHeader(std::size_t frames) {
    constexpr std::size_t kFrameBytes = 4;
    std::string bytes = "RIFF";
    // Counts everything after the first 8 bytes: 36 more of header, then the samples.
    appendLittleEndian(bytes, 36 + frames * kFrameBytes, 4);
    bytes += "WAVEfmt ";
    appendLittleEndian(bytes, 16, 4);  // the size of this chunk
    appendLittleEndian(bytes, 1, 2);   // whole-number samples
    appendLittleEndian(bytes, 2, 2);   // channels
    appendLittleEndian(bytes, samplesIn(1), 4);
    appendLittleEndian(bytes, samplesIn(1) * kFrameBytes, 4);
    appendLittleEndian(bytes, kFrameBytes, 2);
    appendLittleEndian(bytes, 16, 2);  // bits
    bytes += "data";
    appendLittleEndian(bytes, frames * kFrameBytes, 4);
    return bytes;
}

}  // namespace

Wave synthesize(float seconds, const std::function<float(float time)>& sampleAt) {
    Wave wave(samplesIn(seconds));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        wave[i] = sampleAt(time) * std::min((seconds - time) / 0.01f, 1.f);
    }
    return wave;
}

float Noise::between(float low, float high) {
    // The top 24 bits fit a float exactly, so the fraction stays below 1. The standard
    // distributions may differ between libraries, which this arithmetic avoids.
    return glm::mix(low, high, static_cast<float>(generator_() >> 8) / (1 << 24));
}

Filter::Filter(float hertz, float resonance) : gain_(std::tan(kPi * hertz / kSampleRate)), damping_(1 / resonance) {}

// Each public call advances the filter once, so asking for two outputs of one sample would step it
// twice. The memory is updated last, because both new values are worked out from the old one.
void Filter::step(float sample) {
    band_ = (memory_.x + gain_ * (sample - memory_.y)) / (1 + gain_ * (gain_ + damping_));
    low_ = memory_.y + gain_ * band_;
    memory_ = 2.f * Vec2(band_, low_) - memory_;
}

float Filter::lowPass(float sample) {
    step(sample);
    return low_;
}

float Filter::bandPass(float sample) {
    step(sample);
    return band_ * damping_;
}

float Filter::highPass(float sample) {
    step(sample);
    return sample - band_ * damping_ - low_;
}

void mixIn(Stereo& mix, const Wave& wave, double startSeconds, float gain, float pan) {
    const std::size_t start = samplesIn(startSeconds);
    // The squares of the two gains add up to the same sum at any pan, which keeps the loudness
    // even. The centre gives 1 and 1, and a pan of 0.6 about 0.63 and 1.26.
    const Vec2 gains = gain * Vec2(std::sqrt(1 - pan), std::sqrt(1 + pan));
    mix.resize(std::max(mix.size(), start + wave.size()));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        mix[start + i] += wave[i] * gains;
    }
}

void mixIn(Stereo& mix, const Stereo& other, double startSeconds, float gain) {
    const std::size_t start = samplesIn(startSeconds);
    mix.resize(std::max(mix.size(), start + other.size()));
    for (std::size_t i = 0; i < other.size(); ++i) {
        mix[start + i] += other[i] * gain;
    }
}

Stereo centred(const Wave& wave) {
    Stereo mix;
    mixIn(mix, wave, 0);
    return mix;
}

Stereo reverberated(Stereo dry, float seconds, float wetness) {
    Room left(seconds, 0);
    // Delays 37 samples longer than the left's make the two sides differ, though both hear the
    // same mono signal.
    Room right(seconds, 37);
    Filter rumble(220);
    dry.resize(dry.size() + samplesIn(seconds));
    for (Vec2& frame : dry) {
        const float sent = rumble.highPass((frame.x + frame.y) / 2) * wetness;
        frame += Vec2(left.answer(sent), right.answer(sent));
    }
    return dry;
}

Stereo fadedOutBy(Stereo mix, float seconds, float fadeSeconds) {
    mix.resize(samplesIn(seconds));
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // With 3 seconds and a fade of 0.6, the sound is whole until 2.4, halved at 2.7 and gone
        // at 3.
        mix[i] *= 1 - glm::smoothstep(seconds - fadeSeconds, seconds, static_cast<float>(i) / kSampleRate);
    }
    return mix;
}

Stereo looped(const Stereo& mix, double seconds) {
    Stereo loop(samplesIn(seconds));
    for (std::size_t i = 0; i < mix.size(); ++i) {
        loop[i % loop.size()] += mix[i];
    }
    return loop;
}

Stereo levelled(Stereo mix, float decibels) {
    float peak = 0;
    for (const Vec2& frame : mix) {
        peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    }
    // The smaller gain wins. At -20 dB the target is 0.1, so a level of 0.05 asks for 2, but a
    // peak of 0.5 allows only 1.4.
    const float gain = std::min(std::pow(10.f, decibels / 20) / loudestLevel(mix), kPeakCeiling / peak);
    for (Vec2& frame : mix) {
        frame *= gain;
    }
    return mix;
}

void writeWav(const Stereo& mix, const std::filesystem::path& file) {
    std::string bytes = wavHeader(mix.size());
    for (const Vec2& frame : mix) {
        for (const float sample : {frame.x, frame.y}) {
            appendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(sample * 32767)), 2);
        }
    }
    std::ofstream stream(file, std::ios::binary);
    // Flushing inside the test brings out errors that would otherwise wait in the buffer; a file
    // that failed to open ends up here too.
    if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tennis::bake
