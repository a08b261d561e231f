#pragma once

#include <filesystem>
#include <memory>

struct Mix_Chunk;

namespace tennis {

// A baked sound. Its samples are read only when a device first plays it.
class Sound {
public:
    struct FreeSamples {
        void operator()(Mix_Chunk* samples) const;
    };

    std::filesystem::path file;
    float seconds = 0;
    std::unique_ptr<Mix_Chunk, FreeSamples> samples;
};

// What makes sources audible. Without a device every call does nothing. A voice is one playing of a sound.
namespace audio_device {

void open();
void close();

int start(Sound& sound, float volume, bool loop);
void stop(int voice);
void setVoicePaused(int voice, bool paused);
void setHeld(bool held);            // the game's global pause
void setSuspended(bool suspended);  // the application is paused

}  // namespace audio_device

}  // namespace tennis
