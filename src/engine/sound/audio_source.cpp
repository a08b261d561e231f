/*
 * Keeps each source's playing state and position by counting ticks, and passes the audible part to
 * audio_device. play(), pause() and stop() change the state and the voice together, while
 * onUpdate() alone moves time forward and ends a sound that does not loop. A voice of 0, as given
 * without a device, changes nothing in this.
 */
#include "engine/sound/audio_source.h"

#include <utility>

#include <SDL_audio.h>

#include "engine/base/asset_cache.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/sound/audio_device.h"

namespace tennis {
namespace {

bool globallyPaused = false;

std::shared_ptr<Sound> readSound(const std::filesystem::path& file) {
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 byteCount = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &samples, &byteCount)) {
        logError("The sound {} is missing or damaged", file.string());
        return nullptr;
    }
    // Only the length is needed here; audio_device loads the samples itself at the first start.
    SDL_FreeWAV(samples);
    // At 44100 Hz, two channels and 16 bits this is 176400, so 352800 bytes last two seconds.
    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return std::make_shared<Sound>(file, static_cast<float>(byteCount) / static_cast<float>(bytesPerSecond));
}

}  // namespace

std::shared_ptr<Sound> loadSound(std::string_view path) {
    static AssetCache<Sound> cache;
    return cache.get(path, [path] { return readSound(files::assetFolder() / fmt::format("{}.wav", path)); });
}

float soundSeconds(const Sound& sound) {
    return sound.seconds;
}

void AudioSource::play() {
    if (!sound || !isActiveAndEnabled()) return;
    // Resuming keeps time_ and emits no signal; a source already playing starts over.
    if (state_ == State::Paused) {
        audio_device::setVoicePaused(voice_, false);
    } else {
        stop();
        voice_ = audio_device::start(*sound, volume, loop);
        audio::soundStarted().emit(object().name);
    }
    state_ = State::Playing;
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    state_ = State::Paused;
    audio_device::setVoicePaused(voice_, true);
}

void AudioSource::stop() {
    audio_device::stop(std::exchange(voice_, 0));
    state_ = State::Stopped;
    time_ = 0;
}

void AudioSource::onUpdate() {
    // A global pause leaves state_ alone, so isPlaying() stays true while time stands still.
    if (!isPlaying() || globallyPaused) return;
    time_ += static_cast<float>(clocks::kTickSeconds);
    // For a two-second sound, 2.01 becomes 0.01 in a loop, and otherwise 0 with the source
    // stopped.
    if (time_ < sound->seconds) return;
    // The device runs a little behind the ticks, so the voice is left to end by itself.
    time_ = loop ? time_ - sound->seconds : 0;
    if (!loop) state_ = State::Stopped;
}

namespace audio {

void setPaused(bool paused) {
    globallyPaused = paused;
    // The flag stops the counted time and this stops the device; both are needed to keep them
    // together.
    audio_device::setHeld(paused);
}

bool isPaused() {
    return globallyPaused;
}

Signal<const std::string&>& soundStarted() {
    static Signal<const std::string&> signal;
    return signal;
}

}  // namespace audio

}  // namespace tennis
