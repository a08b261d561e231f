#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace tennis {

class Sound;

// The baked file "<path>.wav". Logs an error and gives null when it is missing or damaged.
std::shared_ptr<Sound> loadSound(std::string_view path);
float soundSeconds(const Sound& sound);

// Plays one sound at a time. Whether it is playing follows the real-time clock of the ticks, with or without a device.
class AudioSource : public Component {
public:
    std::shared_ptr<Sound> sound;
    float volume = 1;
    bool loop = false;

    void play();  // from the beginning, or on from where it was paused
    void pause();
    void stop();
    bool isPlaying() const { return state_ == State::Playing; }
    float time() const { return time_; }  // seconds played

    void onUpdate() override;
    void onDisable() override { stop(); }

private:
    enum class State { Stopped, Playing, Paused };

    State state_ = State::Stopped;
    float time_ = 0;
    int voice_ = 0;
};

namespace audio {

// Holds every source where it is.
void setPaused(bool paused);
bool isPaused();

// Tells the name of the source's object whenever a sound starts.
Signal<const std::string&>& soundStarted();

}  // namespace audio

}  // namespace tennis
