/*
 * Plays sounds on a fixed set of SDL_mixer channels and hands out voice numbers for them. start()
 * takes a free channel and records the new voice in it; later calls find the channel by that
 * voice, so an old number stops matching once the channel is reused. Three reasons to pause are
 * kept apart, and applyPauses() works out each channel's state from them.
 */
#include "engine/sound/audio_device.h"

#include <algorithm>
#include <array>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace tennis {

void Sound::FreeSamples::operator()(Mix_Chunk* samples) const {
    Mix_FreeChunk(samples);
}

namespace audio_device {
namespace {

constexpr int kChannelCount = 24;
constexpr int kBufferFrames = 1024;

struct Channel {
    int voice = 0;
    bool paused = false;
};

bool isOpen = false;
bool isHeld = false;
bool isSuspended = false;
int lastVoice = 0;
std::array<Channel, kChannelCount> channels;

// The sound libraries fill the terminal with complaints while they look for a device that is not there.
class QuietTerminal {
public:
    // Keeps a duplicate of stderr, which the destructor puts back.
    QuietTerminal() : terminal_(dup(STDERR_FILENO)) {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~QuietTerminal() {
        dup2(terminal_, STDERR_FILENO);
        ::close(terminal_);
    }

private:
    int terminal_;
};

bool tryToOpen() {
    // Lives until both library calls have returned, so stderr is restored before open() logs.
    const QuietTerminal quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kBufferFrames) == 0;
}

void applyPauses() {
    for (int i = 0; isOpen && i < kChannelCount; ++i) {
        // A channel sounds only when no reason to pause is left: ending a suspension does not
        // resume a held game.
        isHeld || isSuspended || channels[i].paused ? Mix_Pause(i) : Mix_Resume(i);
    }
}

// -1 once the channel has gone to another voice.
int channelOf(int voice) {
    const auto found = std::ranges::find(channels, voice, &Channel::voice);
    return isOpen && voice != 0 && found != channels.end() ? static_cast<int>(found - channels.begin()) : -1;
}

}  // namespace

void open() {
    isOpen = tryToOpen();
    if (isOpen) {
        Mix_AllocateChannels(kChannelCount);
    } else {
        logError("No audio device, so the game runs silently ({})", SDL_GetError());
    }
}

void close() {
    if (!std::exchange(isOpen, false)) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int start(Sound& sound, float volume, bool loop) {
    if (!isOpen) return 0;
    if (!sound.samples) sound.samples.reset(Mix_LoadWAV(sound.file.c_str()));
    // Gives -1 when all channels are busy; the new sound is then dropped and no playing one is cut
    // off.
    const int channel = Mix_GroupAvailable(-1);
    if (!sound.samples || channel < 0) return 0;

    // A volume of 0.5 becomes 64 of 128.
    Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, sound.samples.get(), loop ? -1 : 0);
    channels[channel] = {.voice = ++lastVoice};
    // A sound started during a hold or suspension must be paused at once.
    applyPauses();
    return lastVoice;
}

void stop(int voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void setVoicePaused(int voice, bool paused) {
    if (const int channel = channelOf(voice); channel >= 0) channels[channel].paused = paused;
    applyPauses();
}

void setHeld(bool held) {
    isHeld = held;
    applyPauses();
}

void setSuspended(bool suspended) {
    isSuspended = suspended;
    applyPauses();
}

}  // namespace audio_device

}  // namespace tennis
