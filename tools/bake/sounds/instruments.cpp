/*
 * Synthesizes the instruments of the tunes and plays written steps on them. The instruments share
 * one signature, pitch and length, so that play can call whichever a Player holds; those that ring
 * out by themselves or have no pitch ignore what they do not need. Each call returns a finished
 * wave, which play mixes in at its time.
 */
#include "bake/sounds/instruments.h"

#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include "bake/sounds/impacts.h"

namespace tennis::bake {
namespace {

float hertzOf(const std::string& note) {
    if (note == "x") return 0;
    // The place of a letter in this string is its distance from C in semitones, the spaces
    // standing for the black keys. F#3 is 5 + 1 - 9 - 12 = -15 from A4, about 185 Hz. The octave
    // is a single digit at the end. An `x` has no pitch and suits the drums.
    const std::size_t letter = std::string_view("C D EF G A B").find(note.front());
    if (letter == std::string_view::npos || note.size() < 2) throw std::runtime_error("not a note: " + note);
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    const int semitonesAboveA4 = static_cast<int>(letter) + accidental - 9 + 12 * (note.back() - '4');
    return 440 * std::exp2(static_cast<float>(semitonesAboveA4) / 12);
}

// Runs of spaces and separators count as one gap, so no word is ever empty. Bar lines in a score
// therefore take no time.
std::vector<std::string> wordsOf(std::string text, char separator) {
    std::ranges::replace(text, separator, ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// The phase in radians of a note whose vibrato sets in after a moment, as a player's does.
float withVibrato(float hertz, float time) {
    // The swing is scaled by the pitch, so it is equally deep, in proportion, for high and low
    // notes.
    return hertz * (kTurn * time + 0.0008f * glm::smoothstep(0.15f, 0.5f, time) * sine(5.2f, time));
}

}  // namespace

Wave marimba(float hertz, float /*seconds*/) {
    // Lower bars ring longer: 0.2 s at 440 Hz, 0.4 s at 110 Hz. The pitch must be above zero.
    const float decay = 0.2f * std::sqrt(440 / hertz);
    return ringing({{hertz, 1, decay}, {hertz * 3.99f, 0.22f, decay / 5}, {hertz * 9.2f, 0.05f, decay / 14}}, 0.0015f);
}

Wave vibraphone(float hertz, float seconds) {
    return synthesize(seconds + 0.5f, [=](float time) {
        const float bar = sine(hertz, time) * struck(time, 0.002f, 0.9f) * (1 + 0.16f * sine(4.6f, time));
        const float overtones = 0.1f * sine(2 * hertz, time) * struck(time, 0.002f, 0.3f) +
                                0.2f * sine(4 * hertz, time) * struck(time, 0.002f, 0.1f);
        return (bar + overtones) * held(time, 0.001f, seconds, 0.5f);
    });
}

Wave chime(float hertz, float /*seconds*/) {
    // The second mode lies 0.4 % above the first, so the two beat slowly against each other, four
    // times a second at 1000 Hz.
    return ringing(
        {{hertz, 1, 0.2}, {hertz * 1.004f, 0.4, 0.26}, {hertz * 2.76f, 0.3, 0.08}, {hertz * 5.4f, 0.1, 0.03}}, 0.0006f);
}

// One sine bends the phase of another, less and less as the note goes on: bright when struck, then mellow.
Wave electricPiano(float hertz, float seconds) {
    return synthesize(seconds + 0.15f, [=](float time) {
        // The bend starts at 1.55 and settles towards 0.45.
        const float bend = (0.45f + 1.1f * std::exp(-time / 0.22f)) * sine(hertz, time);
        return std::sin(kTurn * hertz * time + bend) * struck(time, 0.004f, 1.4f) * held(time, 0.001f, seconds, 0.15f);
    });
}

// A nylon string plucked a fifth of the way along, whose higher harmonics die first.
Wave guitar(float hertz, float seconds) {
    return synthesize(seconds + 0.08f, [=](float time) {
        float sum = 0;
        for (float harmonic = 1; harmonic <= 9; ++harmonic) {
            // The sine is the share that the plucking point gives each harmonic. Near a fifth of
            // the string the fifth harmonic almost vanishes: sin(0.95 pi) is about 0.16, before it
            // is divided by 5.
            sum += std::sin(kPi * harmonic * 0.19f) / harmonic * sine(hertz * harmonic, time) *
                   struck(time, 0.002f, 0.75f / harmonic);
        }
        return sum * held(time, 0.001f, seconds, 0.08f);
    });
}

// Its overtones carry the line on a telephone's speaker, which cannot give the fundamental.
Wave bass(float hertz, float seconds) {
    return synthesize(seconds + 0.03f, [=](float time) {
        const float tone = sine(hertz, time) * struck(time, 0.005f, 0.9f) +
                           0.55f * sine(2 * hertz, time) * struck(time, 0.005f, 0.45f) +
                           0.28f * sine(3 * hertz, time) * struck(time, 0.004f, 0.22f) +
                           0.12f * sine(4 * hertz, time) * struck(time, 0.003f, 0.12f);
        // The last two arguments add up to the length of the wave, here seconds - 0.04 + 0.07 =
        // seconds + 0.03. The other held notes keep the same balance, so change both together.
        return tone * held(time, 0.001f, seconds - 0.04f, 0.07f);
    });
}

Wave flute(float hertz, float seconds) {
    Noise noise(7);
    // Centres the breath noise an octave above the note.
    Filter breath(2 * hertz, 3);
    return synthesize(seconds + 0.1f, [&](float time) {
        const float phase = withVibrato(hertz, time);
        const float tone = std::sin(phase) + 0.24f * std::sin(2 * phase) + 0.08f * std::sin(3 * phase);
        return (tone + 0.22f * breath.bandPass(noise())) * held(time, 0.05f, seconds - 0.03f, 0.13f);
    });
}

// Two players, not quite in tune. The louder a note is, the more of its harmonics speak.
Wave brass(float hertz, float seconds) {
    return synthesize(seconds + 0.12f, [=](float time) {
        const float force = held(time, 0.035f, seconds - 0.04f, 0.16f) * (0.8f + 0.2f * std::exp(-time / 0.12f));
        const float phase = withVibrato(hertz, time);
        float sum = 0;
        float gain = force;
        for (float harmonic = 1; harmonic <= 10; ++harmonic) {
            sum += gain * (std::sin(harmonic * phase * 0.998f) + 0.6f * std::sin(harmonic * phase * 1.002f));
            // Sets how fast the harmonics fall off. At force 1 each has 0.76 of the gain before
            // it, at force 0.5 just 0.53, so the tone also darkens as the note fades.
            gain *= 0.3f + 0.46f * force;
        }
        return sum / 3;
    });
}

Wave kickDrum(float /*hertz*/, float /*seconds*/) {
    return synthesize(0.3f, [](float time) {
        // The pitch is the slope of this curve: it starts at 52 + 1.6 / 0.02 = 132 Hz and drops
        // within a few hundredths of a second to 52 Hz.
        const float turns = 52 * time + 1.6f * (1 - std::exp(-time / 0.02f));
        return std::sin(kTurn * turns) * struck(time, 0.002f, 0.06f);
    });
}

Wave rimClick(float /*hertz*/, float /*seconds*/) {
    return ringing({{480, 0.6, 0.012}, {1130, 0.7, 0.01}, {1790, 0.5, 0.007}, {2950, 0.25, 0.004}}, 0.0004f);
}

Wave shaker(float /*hertz*/, float /*seconds*/) {
    return noiseBurst(Filter(7200, 1.6), 0.014f, 0.022f, 8);
}

Wave cymbal(float /*hertz*/, float /*seconds*/) {
    return noiseBurst(Filter(6500, 1), 0.004f, 0.4f, 9);
}

// Each word of `steps` takes one step: `.` holds the note before it, `-` is a rest, and `+` joins
// the notes of a chord. With steps of 0.25 s, `C4 . - E4` plays C4 for 0.5 s and E4 from 0.75 s.
void play(Stereo& mix, const Player& player, std::string_view steps, double stepSeconds, double startSeconds) {
    const std::vector<std::string> words = wordsOf(std::string(steps), '|');
    // Seeded by the starting time, so a phrase repeated later varies in touch while every bake
    // comes out the same.
    Noise touch(static_cast<unsigned>(samplesIn(startSeconds)));
    for (auto step = words.begin(); step != words.end(); ++step) {
        if (*step == "." || *step == "-") continue;
        // A note lasts until the next word that is not a `.`, or to the end of the steps.
        const auto end = std::find_if(step + 1, words.end(), [](const std::string& word) { return word != "."; });
        const auto seconds = static_cast<float>(static_cast<double>(end - step) * stepSeconds);
        double time = startSeconds + static_cast<double>(step - words.begin()) * stepSeconds;
        for (const std::string& note : wordsOf(*step, '+')) {
            // Nobody strikes two notes quite alike.
            mixIn(mix, player.instrument(hertzOf(note), seconds), time, player.gain * touch.between(0.85f, 1),
                  player.pan);
            // Spreads a chord: with a strum of 0.02 its third note starts 0.04 s after the first.
            time += player.strum;
        }
    }
}

}  // namespace tennis::bake
