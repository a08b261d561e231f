/*
 * Composes the short sounds for buttons, purchases, wins and losses by playing lines of notes into
 * one mix and giving it an echo. Taps and coins go through a small room, while the band of a
 * victory or defeat is levelled as if over loudspeakers before the crowd joins in. A closing fade
 * sets the exact length and cuts off the echo's tail.
 */
#include "bake/sounds/jingles.h"

#include "bake/sounds/crowd.h"
#include "bake/sounds/impacts.h"
#include "bake/sounds/instruments.h"

namespace tennis::bake {
namespace {

// The echo adds 0.6 seconds, then the fade cuts the result to `seconds` and takes the last three
// fifths of it. A tap of 0.18 seconds is at full level for only 0.072.
Stereo inASmallRoom(Stereo dry, float seconds) {
    return fadedOutBy(reverberated(std::move(dry), 0.6f, 0.14f), seconds, seconds * 0.6f);
}

// As loud as the crowd's sounds, so that the two mix by plain gains.
Stereo overTheLoudspeakers(Stereo dry) {
    // Levelling comes after the echo, so a player's gain only sets its balance within the band.
    // The crowd has to be mixed in afterwards, or it would be scaled along with the music.
    return levelled(reverberated(std::move(dry), 1.5f, 0.25f), -20);
}

}  // namespace

// A fingernail on a wooden bar.
Stereo buttonTap() {
    Stereo mix;
    mixIn(mix, ringing({{880, 1, 0.022}, {1760, 0.3, 0.012}, {3510, 0.14, 0.006}, {440, 0.35, 0.014}}, 0.0008f), 0);
    mixIn(mix, noiseBurst(Filter(3200, 1), 0.0003f, 0.002f, 1), 0, 0.7f);
    return inASmallRoom(std::move(mix), 0.18f);
}

Stereo backTap() {
    Stereo mix;
    play(mix, {marimba}, "A4 D4", 0.065);
    return inASmallRoom(std::move(mix), 0.3f);
}

// A few coins land on a pile, and the last two ring out.
Stereo coins() {
    Stereo mix;
    Noise chance(2);
    for (int coin = 0; coin < 6; ++coin) {
        // Pitch, time and pan are drawn in this order from one seeded generator, so swapping the
        // draws changes the sound. The last coin lands 0.20 to 0.22 seconds in.
        const float hertz = chance.between(2900, 4300);
        const Wave clink =
            ringing({{hertz, 1, 0.03}, {hertz * 1.73f, 0.6, 0.02}, {hertz * 2.33f, 0.3, 0.014}}, 0.0003f);
        const float time = 0.04f * static_cast<float>(coin) + chance.between(0, 0.02f);
        mixIn(mix, clink, time, 0.3f, chance() / 2);
    }
    play(mix, {chime, 0.6f}, "A5 D6+A6", 0.08);
    return inASmallRoom(std::move(mix), 0.75f);
}

Stereo purchase() {
    Stereo mix = coins();
    play(mix, {marimba, 0.8f, -0.2f}, "D5 F#5 A5 D5+D6", 0.075);
    // Three rests bring the chime in at 0.225 seconds, together with the marimba's closing chord.
    play(mix, {chime, 0.5f, 0.2f}, "- - - F#6+A6", 0.075);
    return inASmallRoom(std::move(mix), 1.1f);
}

Stereo smallVictory() {
    constexpr double kStep = 0.125;
    Stereo band;
    play(band, {brass, 0.8f, 0.15f}, "A4 D5 F#5 A5 . F#5 A5 . . . . .", kStep);
    play(band, {brass, 0.4f, -0.3f}, "- - - D4+F#4 . - D4+F#4+A4 . . . . .", kStep);
    play(band, {bass, 0.5f}, "- - - A2 . - D2 . . . . .", kStep);
    play(band, {chime, 0.2f, 0.4f}, "- - - - - - D6 F#6 A6", kStep);
    Stereo mix = overTheLoudspeakers(std::move(band));
    mixIn(mix, applause(3, 110), 0, 0.45f);
    return fadedOutBy(std::move(mix), 3, 0.6f);
}

Stereo greatVictory() {
    constexpr double kStep = 0.135;
    Stereo band;
    play(band, {brass, 0.85f, 0.15f},
         "A4 D5 E5 | F#5 . . D5 . F#5 | G5 . . D5 . G5 | A5 . . E5 F#5 G5 | A5+D6 . . . . . . . . .", kStep);
    play(band, {brass, 0.38f, -0.3f},
         "- - - | D4+F#4+A4 . . . . - | D4+G4+B4 . . . . - | E4+A4+C#5 . . . . - | F#4+A4+D5 . . . . . . . . .", kStep);
    play(band, {bass, 0.55f}, "- - - | D2 . . D3 . . | G2 . . G2 . . | A2 . . A2 . . | D2 . . . . . . . . .", kStep);
    play(band, {kickDrum, 0.6f}, "- - - | x - - x - - | x - - x - - | x - - x x x | x", kStep);
    play(band, {cymbal, 0.3f, 0.3f}, "- - - | x - - - - - | - - - - - - | - - - - - - | x", kStep);
    // Enters on the final chord, after a pickup of 3 steps and three bars of 6: 21 steps, or 2.835
    // seconds. A bar added to the score must be added here too.
    play(band, {chime, 0.2f, 0.4f}, "D6 F#6 A6 F#6 A6 D7", kStep, 21 * kStep);
    Stereo mix = overTheLoudspeakers(std::move(band));
    mixIn(mix, cheer(3), 0, 0.35f);
    mixIn(mix, applause(6, 160), 0, 0.45f);
    return fadedOutBy(std::move(mix), 6, 1);
}

// Rueful rather than mocking, over polite applause for the winner.
Stereo defeat() {
    constexpr double kStep = 0.2;
    Stereo band;
    play(band, {vibraphone, 0.7f, 0.15f}, "F#5 . E5 D5 . B4 | Bb4 . . C#5 . . | B4 . . . . .", kStep);
    play(band, {electricPiano, 0.22f, -0.3f, 0.02f}, "G3+B3+D4 . . . . . | F#3+Bb3+E4 . . . . . | F#3+B3+D4 . . . . .",
         kStep);
    play(band, {bass, 0.4f}, "G2 . . . . . | F#2 . . . . . | B1 . . . . .", kStep);
    Stereo mix = overTheLoudspeakers(std::move(band));
    mixIn(mix, groan(1.4f), 0, 0.45f);
    mixIn(mix, applause(3.4f, 40), 0.7, 0.3f);
    return fadedOutBy(std::move(mix), 4.3f, 0.8f);
}

Stereo setback() {
    constexpr double kStep = 0.17;
    Stereo band;
    play(band, {vibraphone, 0.7f, 0.15f}, "F#5 D5 C#5 B4 . . .", kStep);
    // The chord waits for the fourth melody note, at 0.51 seconds, and its notes follow one
    // another by 0.02.
    play(band, {electricPiano, 0.25f, -0.3f, 0.02f}, "- - - B2+F#3+D4 . . .", kStep);
    Stereo mix = overTheLoudspeakers(std::move(band));
    mixIn(mix, groan(1.2f), 0, 0.4f);
    return fadedOutBy(std::move(mix), 1.9f, 0.6f);
}

}  // namespace tennis::bake
