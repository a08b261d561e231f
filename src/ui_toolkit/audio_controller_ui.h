#pragma once

#include "ui_toolkit/sound_player.h"

namespace tennis {

enum class AudioNameUI { MainMenu, MainMenu_Button, ButtonPress, BackButton, Coin, BuyProps };

// Plays the music and the sounds of the menus.
class AudioControllerUI : public SoundPlayer {
public:
    static inline Handle<AudioControllerUI> instance;

    Source audioMenu;
    Source audioButtonPress;
    Source audioBackButton;
    Source audioCoin;
    Source audioBuyProps;

    // Plays through the live player, if there is one.
    static void playIfPresent(AudioNameUI soundType);

    void PlaySound(AudioNameUI soundType);
    void StopSound(AudioNameUI soundType);  // only the music can be stopped
    void StopAllSounds();

    void onCreate() override;
};

}  // namespace tennis
