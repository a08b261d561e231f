#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/sound/audio_source.h"

namespace tennis {

// What the match's and the menus' sound players have in common. A looping sound is listed even while its switch is
// off, so that turning the switch on can start it.
class SoundPlayer : public Component {
public:
    using Source = Handle<AudioSource>;

    static constexpr int WILL_PAUSE_AUDIO_COUNT = 1;

    std::vector<Source> currentLoopAudioList_Music;
    std::vector<Source> currentLoopAudioList_Effect;
    std::array<Source, WILL_PAUSE_AUDIO_COUNT> willPauseAudioList;
    std::array<bool, WILL_PAUSE_AUDIO_COUNT> isAudioPlayingList{};

    void TurnOffEffect();
    void TurnOnEffect();
    void TurnOffMusic();
    void TurnOnMusic();
    void PauseSounds();
    void ResumeSounds();
    void Reset();

protected:
    enum class Channel { Effect, Music };
    enum class WhilePlaying { Skip, Restart };

    void play(const Source& source, Channel channel, WhilePlaying rule);
    static void stop(const std::vector<Source>& sources);
};

}  // namespace tennis
