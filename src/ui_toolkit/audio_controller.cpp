/*
 * Finds the Source for an AudioName and plays it on the effect channel. playIfPresent() spares
 * callers the check for a live controller; PlaySound() then looks the sound up through sourceOf()
 * and settles what happens if it is already playing. StopAllSounds() works from a fixed list,
 * apart from that lookup.
 */
#include "ui_toolkit/audio_controller.h"

namespace tennis {

void AudioController::playIfPresent(AudioName soundType) {
    if (instance) instance->PlaySound(soundType);
}

SoundPlayer::Source* AudioController::sourceOf(AudioName soundType) {
    switch (soundType) {
        case AudioName::ButtonPress: return &audioButtonPress;
        case AudioName::BuyProps: return &audioBuyProps;
        case AudioName::Clamp: return &audioClamp;
        case AudioName::Surprise: return &audioSurprise;
        case AudioName::TennisLand: return &audioTennisLand;
        case AudioName::HitTennis: return &audioHitTennis;
        case AudioName::HitOut: return &audioHitOut;
        case AudioName::TennisCrapNet: return &audioTennisCrapNet;
        case AudioName::LoseGame_1: return &audioLoseGame_1;
        case AudioName::LoseGame_2: return &audioLoseGame_2;
        case AudioName::WinGland: return &audioWinGland;
        case AudioName::WinOneGame: return &audioWinOneGame;
        case AudioName::Advatange: return &audioAdvantage;
        case AudioName::All: return &audioAll;
        case AudioName::Deuce: return &audioDeuce;
        case AudioName::Double: return &audioDouble;
        case AudioName::Fault: return &audioFault;
        case AudioName::Out: return &audioOut;
        case AudioName::Receiver: return &audioReceiver;
        case AudioName::Scores0: return &audioScores0;
        case AudioName::Scores15: return &audioScores15;
        case AudioName::Scores30: return &audioScores30;
        case AudioName::Scores40: return &audioScores40;
        case AudioName::Server: return &audioServer;
    }
    // Reached just by a value outside the enum, such as a cast number. With no default case above,
    // compilers can warn when a new name is left out.
    return nullptr;
}

void AudioController::PlaySound(AudioName soundType) {
    // Button presses and hits can follow each other faster than their sound ends, so these two
    // start over. Another sound requested while it still plays is skipped.
    const bool restarts = soundType == AudioName::ButtonPress || soundType == AudioName::HitTennis;
    if (const Source* source = sourceOf(soundType)) {
        play(*source, Channel::Effect, restarts ? WhilePlaying::Restart : WhilePlaying::Skip);
    }
}

void AudioController::StopAllSounds() {
    Reset();
    // The umpire's calls, such as audioDeuce and audioScores15, are left out so that an
    // announcement can play to its end.
    stop({audioButtonPress, audioClamp, audioSurprise, audioTennisLand, audioHitTennis, audioTennisCrapNet,
          audioLoseGame_1, audioLoseGame_2, audioWinGland, audioWinOneGame, audioBuyProps});
}

}  // namespace tennis
