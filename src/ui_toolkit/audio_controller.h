#pragma once

#include "ui_toolkit/sound_player.h"

namespace tennis {

enum class AudioName {
    ButtonPress,
    BuyProps,
    Clamp,
    Surprise,
    TennisLand,
    HitTennis,
    HitOut,
    TennisCrapNet,
    LoseGame_1,
    LoseGame_2,
    WinGland,
    WinOneGame,
    Advatange,
    All,
    Deuce,
    Double,
    Fault,
    Out,
    Receiver,
    Scores0,
    Scores15,
    Scores30,
    Scores40,
    Server,
};

// Plays the sounds of a match.
class AudioController : public SoundPlayer {
public:
    static inline Handle<AudioController> instance;

    Source audioButtonPress;
    Source audioBuyProps;
    Source audioClamp;
    Source audioSurprise;
    Source audioTennisLand;
    Source audioHitTennis;
    Source audioHitOut;
    Source audioTennisCrapNet;
    Source audioLoseGame_1;
    Source audioLoseGame_2;
    Source audioWinGland;
    Source audioWinOneGame;
    Source audioAdvantage;
    Source audioAll;
    Source audioDeuce;
    Source audioDouble;
    Source audioFault;
    Source audioOut;
    Source audioReceiver;
    Source audioScores0;
    Source audioScores15;
    Source audioScores30;
    Source audioScores40;
    Source audioServer;

    // Plays through the live player, if there is one.
    static void playIfPresent(AudioName soundType);

    Source* sourceOf(AudioName soundType);  // null for a value that names no sound
    void PlaySound(AudioName soundType);
    void StopSound(AudioName /*soundType*/) {}  // the sounds of a match are short enough to play out
    void StopAllSounds();                       // lets the umpire finish

    void onCreate() override { instance = this; }
};

}  // namespace tennis
