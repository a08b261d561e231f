/*
 * Builds the menu's music from a table of four sections, each with eight chords, a soloist and a
 * melody. A section's melody is laid down in one go and its accompaniment bar by bar, both timed
 * by one running clock. The clock's final value is the length of the loop, and whatever rings on
 * past it is folded onto the start.
 */
#include "bake/sounds/menu_tune.h"

#include <array>

#include <fmt/format.h>

#include "bake/sounds/instruments.h"

namespace tennis::bake {
namespace {

constexpr double kQuaver = 30.0 / 120;  // seconds, at 120 beats a minute
// With 0.25 seconds to a quaver, a bar lasts 2, a section 16 and the tune 64. These are exact in
// binary, so adding up bars gathers no error.
constexpr double kBar = 8 * kQuaver;
constexpr std::size_t kBarsInSection = 8;

// The bass plays the root and the fifth, the guitar and piano the voicing. A voicing may omit the
// root: D major 7 and F sharp minor 7 share the same four notes, and only the bass tells them
// apart.
struct Chord {
    std::string_view root;
    std::string_view fifth;
    std::string_view voicing;
};

constexpr Chord kDMajor7{"D2", "A2", "F#3+A3+C#4+E4"};
constexpr Chord kD7{"D2", "A2", "F#3+A3+C4+E4"};
constexpr Chord kEMinor7{"E2", "B2", "G3+B3+D4+E4"};
constexpr Chord kFSharpMinor7{"F#2", "C#2", "F#3+A3+C#4+E4"};
constexpr Chord kGMajor7{"G2", "D2", "G3+B3+D4+F#4"};
constexpr Chord kGMinor6{"G2", "D2", "G3+Bb3+D4+E4"};
constexpr Chord kA7{"A2", "E2", "G3+B3+C#4+E4"};
constexpr Chord kBMinor7{"B2", "F#2", "F#3+A3+B3+D4"};

constexpr Player kVibraphone{vibraphone, 0.5f, 0.15f};
constexpr Player kMarimba{marimba, 0.5f, 0.25f};
constexpr Player kFlute{flute, 0.3f, 0.1f};
constexpr Player kGuitar{guitar, 0.19f, -0.45f, 0.009f};
constexpr Player kPiano{electricPiano, 0.075f, 0.45f, 0.016f};
constexpr Player kBass{bass, 0.36f};

struct Section {
    std::array<Chord, kBarsInSection> chords;
    Player soloist;
    // Needs 64 steps, eight to each chord, to stay level with the accompaniment.
    std::string_view melody;  // in quavers
    bool withPiano;
    bool withDrums;
};

// The last section leaves the ear some room before the tune comes round again.
constexpr Section kSections[] = {
    {{kDMajor7, kBMinor7, kEMinor7, kA7, kFSharpMinor7, kBMinor7, kEMinor7, kA7},
     kVibraphone,
     "F#5 . . A5 . . F#5 E5 | D5 . . . - B4 D5 E5 | G5 . . F#5 . . E5 D5 | E5 . . . . . - - |"
     "E5 . . A5 . . E5 C#5 | D5 . . . - B4 D5 F#5 | G5 . F#5 E5 . D5 . B4 | C#5 . . E5 . . - -",
     false,
     true},
    {{kDMajor7, kD7, kGMajor7, kGMinor6, kFSharpMinor7, kBMinor7, kA7, kDMajor7},
     kVibraphone,
     "F#5 . . A5 . . F#5 E5 | D5 . . . - D5 F#5 A5 | B5 . . A5 . . G5 F#5 | G5 . . E5 . . - - |"
     "A5 . . F#5 . . E5 C#5 | D5 . . F#5 . . D5 B4 | C#5 . E5 G5 . F#5 . E5 | D5 . . . . . - -",
     true,
     true},
    {{kGMajor7, kA7, kFSharpMinor7, kBMinor7, kEMinor7, kFSharpMinor7, kGMajor7, kA7},
     kFlute,
     "- - B4 D5 F#5 . . . | E5 . . . C#5 . E5 . | A5 . . . . . F#5 E5 | F#5 . . . D5 . - - |"
     "- - B4 D5 G5 . . . | A5 . . . E5 . A5 . | B5 . . A5 . . F#5 . | E5 . . . . . - -",
     true,
     true},
    {{kDMajor7, kGMajor7, kDMajor7, kGMajor7, kBMinor7, kGMajor7, kEMinor7, kA7},
     kMarimba,
     "- - - A4 D5 E5 - F#5 | - - - - - - - - | - - - A4 D5 E5 - A5 | - F#5 - - - - - - |"
     "- - - B4 D5 E5 - F#5 | - - D5 - B4 - - - | - - - G4 B4 D5 - E5 | - - - - A4 B4 C#5 E5",
     true,
     false},
};

// The guitar and the rim of the drum play figures of two bars.
void accompany(Stereo& mix, const Section& section, std::size_t bar, double start) {
    const Chord& chord = section.chords[bar];
    const bool answers = bar % 2 == 1;
    // Even bars strike on quavers 0, 2 and 5, odd ones on 1, 3 and 6. The pattern is picked at run
    // time, so it has to go through fmt::runtime.
    const auto comping = fmt::runtime(answers ? "- {0} . {0} . - {0} ." : "{0} . {0} . - {0} . -");
    play(mix, kGuitar, fmt::format(comping, chord.voicing), kQuaver, start);
    play(mix, kBass, fmt::format("{0} . . {1} {1} . . {0}", chord.root, chord.fifth), kQuaver, start);
    // A single step of 1.875 seconds, which lets the chord go an eighth of a second before the
    // next bar.
    if (section.withPiano) play(mix, kPiano, chord.voicing, kBar - kQuaver / 2, start);

    play(mix, {shaker, 0.2f, 0.35f}, "x - x - x - x -", kQuaver, start);
    play(mix, {shaker, 0.34f, 0.35f}, "- x - x - x - x", kQuaver, start);
    // The shaker plays on in a section without drums; only the kick and the rim drop out.
    if (!section.withDrums) return;
    play(mix, {kickDrum, 0.3f}, "x - - - x - - -", kQuaver, start);
    play(mix, {rimClick, 0.14f, -0.2f}, answers ? "- - x - - x - -" : "x - - x - - x -", kQuaver, start);
}

}  // namespace

Stereo menuTune() {
    Stereo mix;
    double time = 0;
    for (const Section& section : kSections) {
        play(mix, section.soloist, section.melody, kQuaver, time);
        for (std::size_t bar = 0; bar < kBarsInSection; ++bar, time += kBar) {
            accompany(mix, section, bar, time);
        }
    }
    // The echo must come before the folding, so that its tail past 64 seconds sounds over the
    // opening bars.
    return looped(reverberated(std::move(mix), 1.5f, 0.2f), time);
}

}  // namespace tennis::bake
