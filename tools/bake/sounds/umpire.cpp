#include "bake/sounds/umpire.h"

#include <memory>
#include <mutex>
#include <stdexcept>

#include <flite/flite.h>

extern "C" cst_voice* register_cmu_us_rms(const char* voiceFolder);

namespace tennis::bake {
namespace {

constexpr float kPitchHertz = 104;

struct Speech {
    Wave samples;
    float sampleRate;
};

Speech speak(const std::string& words, float stretch) {
    // Flite keeps its state in globals, and draws the noise of its consonants from the C library.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);
    std::srand(1);
    flite_init();
    cst_voice* voice = register_cmu_us_rms(nullptr);
    flite_feat_set_float(voice->features, "duration_stretch", stretch);
    flite_feat_set_float(voice->features, "int_f0_target_mean", kPitchHertz);

    const std::unique_ptr<cst_wave, decltype(&delete_wave)> wave(flite_text_to_wave(words.c_str(), voice), delete_wave);
    if (!wave || wave->num_samples == 0) throw std::runtime_error("cannot speak \"" + words + "\"");
    return {Wave(wave->samples, wave->samples + wave->num_samples), static_cast<float>(wave->sample_rate)};
}

// Interpolates with a windowed sinc, which adds no hiss above the voice's own range.
Wave resampled(const Speech& speech) {
    constexpr int kReach = 12;
    const int count = static_cast<int>(speech.samples.size());
    return synthesize(static_cast<float>(count) / speech.sampleRate, [&](float time) {
        const float place = time * speech.sampleRate;
        const int nearest = static_cast<int>(place);
        float sum = 0;
        for (int i = std::max(nearest - kReach + 1, 0); i < std::min(nearest + kReach + 1, count); ++i) {
            const float angle = kPi * (place - static_cast<float>(i));
            const float sinc = angle == 0 ? 1 : std::sin(angle) / angle;
            sum += speech.samples[i] * sinc * (1 + std::cos(angle / kReach)) / 2;
        }
        return sum;
    });
}

// Cuts the silence at both ends, but keeps a little for the soft start of an "f".
Wave trimmed(const Wave& wave) {
    const float threshold = std::ranges::max(wave) / 60;
    const auto audible = [threshold](float sample) { return std::abs(sample) > threshold; };
    const auto first = std::ranges::find_if(wave, audible) - wave.begin();
    const auto last = std::find_if(wave.rbegin(), wave.rend(), audible).base() - wave.begin();
    auto next = std::max(first - static_cast<std::ptrdiff_t>(samplesIn(0.03)), std::ptrdiff_t{0});
    return synthesize(static_cast<float>(last - next) / kSampleRate,
                      [&](float time) { return wave[next++] * std::min(time / 0.01f, 1.f); });
}

// The voice is leisurely by nature, so a long word is hurried until it fits.
Wave spokenWithin(const std::string& words, float seconds) {
    for (const float stretch : {0.92f, 0.85f, 0.78f, 0.7f}) {
        Wave voice = trimmed(resampled(speak(words, stretch)));
        if (voice.size() <= samplesIn(seconds)) return voice;
    }
    throw std::runtime_error("\"" + words + "\" takes too long to say");
}

}  // namespace

Stereo umpireCall(const std::string& words, float seconds) {
    Wave voice = spokenWithin(words, seconds - 0.06f);
    Filter boom(130);
    Filter presence(3000, 0.8f);
    for (float& sample : voice) {
        sample = boom.highPass(sample + 0.35f * presence.bandPass(sample));
    }
    Stereo mix = centred(voice);
    mixIn(mix, voice, 0.095, 0.04f, 0.6f);
    return fadedOutBy(reverberated(std::move(mix), 0.9f, 0.06f), seconds, 0.1f);
}

}  // namespace tennis::bake
