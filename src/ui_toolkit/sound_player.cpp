/*
 * Plays sounds under the music and effect settings and remembers the looping ones by channel.
 * Turning a channel off stops its loops but keeps the list, from which turning it on starts them
 * again; Reset empties both lists without stopping anything. Pausing works separately, on the
 * fixed willPauseAudioList.
 */
#include "ui_toolkit/sound_player.h"

#include <algorithm>

#include "core/game_data.h"

namespace tennis {
namespace {

constexpr float kBegunAfter = 0.01f;  // seconds

void start(const std::vector<SoundPlayer::Source>& sources) {
    for (const auto& source : sources) {
        if (source) source->play();
    }
}

}  // namespace

void SoundPlayer::TurnOffEffect() {
    stop(currentLoopAudioList_Effect);
}

void SoundPlayer::TurnOnEffect() {
    start(currentLoopAudioList_Effect);
}

void SoundPlayer::TurnOffMusic() {
    stop(currentLoopAudioList_Music);
}

void SoundPlayer::TurnOnMusic() {
    start(currentLoopAudioList_Music);
}

void SoundPlayer::PauseSounds() {
    for (int i = 0; i < WILL_PAUSE_AUDIO_COUNT; ++i) {
        const Source& source = willPauseAudioList[i];
        // A source that is not playing but stands past 0.01 seconds counts as begun too, so
        // ResumeSounds will play it.
        isAudioPlayingList[i] = source && (source->isPlaying() || source->time() > kBegunAfter);
        if (isAudioPlayingList[i]) source->pause();
    }
}

void SoundPlayer::ResumeSounds() {
    for (int i = 0; i < WILL_PAUSE_AUDIO_COUNT; ++i) {
        if (isAudioPlayingList[i] && willPauseAudioList[i]) willPauseAudioList[i]->play();
    }
}

void SoundPlayer::Reset() {
    currentLoopAudioList_Music.clear();
    currentLoopAudioList_Effect.clear();
}

void SoundPlayer::play(const Source& source, Channel channel, WhilePlaying rule) {
    if (!source || (rule == WhilePlaying::Skip && source->isPlaying())) return;
    const bool isMusic = channel == Channel::Music;
    auto& loops = isMusic ? currentLoopAudioList_Music : currentLoopAudioList_Effect;
    // Listed before the setting is read, so that a loop requested while its channel is off starts
    // once the channel is turned on. The search keeps a repeated request from listing it twice.
    if (source->loop && std::ranges::find(loops, source) == loops.end()) loops.push_back(source);
    if (isMusic ? GameData::readMusic() : GameData::readSound()) source->play();
}

void SoundPlayer::stop(const std::vector<Source>& sources) {
    for (const Source& source : sources) {
        if (source) source->stop();
    }
}

}  // namespace tennis
