/*
 * Tests the sounds in two ways: through the audio sources of the two controllers and by reading
 * the samples straight from the wave files. The fixture registers the sound templates before it
 * loads them, and instantiates both controllers, which the tests then reach through static calls.
 * Sample counts cover both channels, so a position in the list is twice the frame number plus the
 * channel.
 */
#include <cstring>
#include <span>

#include "content/interface/sound_templates.h"
#include "engine/base/files.h"
#include "support/engine_test.h"
#include "ui_toolkit/audio_controller.h"
#include "ui_toolkit/audio_controller_ui.h"

namespace tennis {
namespace {

constexpr std::size_t kSamplesPerSecond = 2 * 44100;  // of both channels

// Left and right in turn, from -1 to 1.
std::vector<float> samplesOf(const std::string& name) {
    // Skips a fixed header and reads the rest as 16-bit samples. A file with further chunks or
    // another sample size would be misread as noise.
    constexpr std::size_t kHeaderBytes = 44;
    const std::string bytes = files::read(files::assetFolder() / "Sound" / (name + ".wav")).value();
    std::vector<float> samples;
    for (std::size_t at = kHeaderBytes; at < bytes.size(); at += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, &bytes[at], 2);
        samples.push_back(sample / 32768.f);
    }
    return samples;
}

// Needs at least one sample, as minmax is undefined for an empty range.
float peakOf(std::span<const float> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

class Sounds : public EngineTest {
protected:
    void SetUp() override {
        launch();
        registerSoundTemplates();
        for (const char* path : {"AudioController", "AudioControllerUI"}) {
            instantiate(loadTemplate(path));
        }
    }
};

TEST_F(Sounds, AreAllThereAndNeitherSilentNorClippedNorCutOff) {
    const auto sources = findComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 24 + 5);
    for (const AudioSource* source : sources) {
        SCOPED_TRACE(source->object().name);
        ASSERT_TRUE(source->sound);
        const std::vector<float> samples = samplesOf(source->object().name);
        // The first sixth of a second, 14700 samples, must already be audible. A file must be at
        // least that long, since first() may not exceed the span.
        EXPECT_GT(peakOf(std::span(samples).first(kSamplesPerSecond / 6)), 0.03f);
        EXPECT_LT(peakOf(samples), 0.9f);
        // A looping sound has no end to fade out, so the check of the last 50 frames is skipped
        // for it.
        if (source->loop) continue;
        EXPECT_LT(peakOf(std::span(samples).last(100)), 0.002f);
    }
}

TEST_F(Sounds, AreWiredToTheirNames) {
    std::vector<std::string> started;
    const Connection listening =
        audio::soundStarted().connect([&](const std::string& name) { started.push_back(name); });
    for (const AudioName name : {AudioName::ButtonPress, AudioName::HitTennis, AudioName::Fault, AudioName::Server}) {
        AudioController::playIfPresent(name);
    }
    AudioControllerUI::playIfPresent(AudioNameUI::MainMenu);
    EXPECT_THAT(started, ::testing::ElementsAre("ButtonPress", "HitTennis", "Fault", "Server", "MainMenu"));
}

// In real seconds, at the fastest pace of a match.
TEST_F(Sounds, EndBeforeTheUmpiresNextWord) {
    // The pace of 1.25 shortens the pauses: 0.8 leaves 0.64 seconds, and 1 leaves 0.8.
    EXPECT_LT(soundSeconds(*loadSound("Sound/Scores0")), 0.8f / 1.25f);
    for (const std::string name : {"Scores15", "Scores30", "Scores40", "Advatange"}) {
        EXPECT_LT(soundSeconds(*loadSound("Sound/" + name)), 1 / 1.25f) << name;
    }
}

TEST_F(Sounds, LoopTheTuneWithoutAClickOrAGap) {
    ASSERT_TRUE(AudioControllerUI::instance->audioMenu->loop);
    const std::vector<float> samples = samplesOf("MainMenu");
    for (const std::size_t channel : {0, 1}) {
        // Extends the line through each channel's last two samples. If they are 0.08 and 0.10, the
        // tune must start again near 0.12; a larger jump would be heard as a click.
        const float last = samples[samples.size() - 2 + channel];
        const float slope = last - samples[samples.size() - 4 + channel];
        EXPECT_NEAR(samples[channel], last + slope, 0.003f);
    }
    // The last fiftieth of a second must still sound, since a fade to silence would pass the check
    // above and yet leave a gap.
    EXPECT_GT(peakOf(std::span(samples).last(kSamplesPerSecond / 50)), 0.02f);
}

}  // namespace
}  // namespace tennis
