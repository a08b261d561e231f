#pragma once

#include <array>

#include "match/players/stroke_table.h"

namespace tennis {

// Seconds, at the speed at which the stroke's clips are played.
struct StrokeTiming {
    float ToReadyTime = 0;   // the whole ready clip
    float SumTime = 0;       // the whole hit clip
    float ReachHitTime = 0;  // from its start to the contact
    float AfterHitTime = 0;  // from the contact to its end
};

// Measured on the player's clips by PlayerAnimationControl, and used for both characters.
struct ClipTiming {
    static constexpr float serveSpeed = 1.3f;
    static constexpr float moveLeftSpeed = 1.3f;
    static constexpr float moveRightSpeed = 1.3f;
    static constexpr float winScoreSpeed = 1.5f;
    static constexpr float winSpeed = 1.5f;
    static constexpr float runSlow = 1.3f;
    static constexpr float runQuick = 1.4f;
    static inline float runspeed = runSlow;

    // The serve's swing, and its parts before and after the contact.
    static inline float playHitTennisTime = 0;
    static inline float jumpTime = 0;
    static inline float loadTime = 0;

    static inline std::array<StrokeTiming, kStrokes.size()> strokeTimings;

    // All zero for a mode without a stroke.
    static StrokeTiming timingOf(RunMode mode) {
        return isStroke(mode) ? strokeTimings[strokeIndex(mode)] : StrokeTiming{};
    }
};

}  // namespace tennis
