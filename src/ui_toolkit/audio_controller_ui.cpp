/*
 * Plays the menu music on the music channel and the menu sounds on the effect channel. onCreate()
 * registers the live instance that playIfPresent() goes through.
 */
#include "ui_toolkit/audio_controller_ui.h"

namespace tennis {

void AudioControllerUI::playIfPresent(AudioNameUI soundType) {
    if (instance) instance->PlaySound(soundType);
}

void AudioControllerUI::PlaySound(AudioNameUI soundType) {
    switch (soundType) {
        // Skip lets the music be requested again while it plays without starting it over.
        case AudioNameUI::MainMenu: return play(audioMenu, Channel::Music, WhilePlaying::Skip);
        // A valid name that makes no sound.
        case AudioNameUI::MainMenu_Button: return;
        case AudioNameUI::ButtonPress: return play(audioButtonPress, Channel::Effect, WhilePlaying::Restart);
        case AudioNameUI::BackButton: return play(audioBackButton, Channel::Effect, WhilePlaying::Skip);
        case AudioNameUI::Coin: return play(audioCoin, Channel::Effect, WhilePlaying::Skip);
        case AudioNameUI::BuyProps: return play(audioBuyProps, Channel::Effect, WhilePlaying::Skip);
    }
}

void AudioControllerUI::StopSound(AudioNameUI soundType) {
    if (soundType != AudioNameUI::MainMenu) return;
    stop({audioMenu});
    // The music also leaves the list of looping sounds, which would otherwise still name it after
    // the stop.
    std::erase(currentLoopAudioList_Music, audioMenu);
}

void AudioControllerUI::StopAllSounds() {
    Reset();
    stop({audioMenu, audioButtonPress, audioBackButton, audioCoin, audioBuyProps});
}

void AudioControllerUI::onCreate() {
    instance = this;
    willPauseAudioList[0] = audioMenu;
}

}  // namespace tennis
