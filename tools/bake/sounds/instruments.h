#pragma once

#include <string_view>

#include "bake/sounds/wave.h"

namespace tennis::bake {

// Sounds one note that is held for `seconds`, with whatever rings on after.
using Instrument = Wave (*)(float hertz, float seconds);

Wave marimba(float hertz, float seconds);
Wave vibraphone(float hertz, float seconds);
Wave chime(float hertz, float seconds);
Wave electricPiano(float hertz, float seconds);
Wave guitar(float hertz, float seconds);
Wave bass(float hertz, float seconds);
Wave flute(float hertz, float seconds);
Wave brass(float hertz, float seconds);

// Drums, which have one pitch and one length.
Wave kickDrum(float hertz, float seconds);
Wave rimClick(float hertz, float seconds);
Wave shaker(float hertz, float seconds);
Wave cymbal(float hertz, float seconds);

struct Player {
    Instrument instrument;
    float gain = 1;
    float pan = 0;
    float strum = 0;  // seconds between the notes of a chord
};

// Plays steps of equal length, which blanks separate: a note such as "F#4" or "Bb3", a chord such as "D4+F#4", "x" for
// a drum, "." to hold on and "-" to rest. Bar lines "|" are only for the reader. Throws on anything else.
void play(Stereo& mix, const Player& player, std::string_view steps, double stepSeconds, double startSeconds = 0);

}  // namespace tennis::bake
