#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "match/physics/stroke_kinds.h"
#include "match/players/racket_offsets.h"

namespace tennis {

inline constexpr float kServeContactHeight = 2.8f;  // metres above the character's origin
inline constexpr float kServeContactFraction = 10.f / 35;
inline constexpr float kBounceReleaseFraction = 25.f / 65;  // of the clip "Bounce": the ball leaves the hand,
inline constexpr float kBounceAwayFraction = 22.f / 65;     // and is away for this long

struct Stroke {
    std::string_view readyClip;
    std::string_view hitClip;
    float speed;            // of both clips
    float contactFraction;  // how far into the hit clip the racket meets the ball
    Vec3 RPsituate::*offset;
};

// In the order of the run modes.
inline constexpr std::array<Stroke, 12> kStrokes{{
    {"ForehandHighBlock@ready", "ForehandHighBlock@hit", 1.5f, 0.16f, &RPsituate::forehandHighBlock},
    {"BackhandHighBlock@ready", "BackhandHighBlock@hit", 1.2f, 0.1583333f, &RPsituate::backhandHighBlock},
    {"HighPressure_high@ready", "HighPressure_high@hit", 1.25f, 0.48695657f, &RPsituate::highPressureHigh},
    {"HighPressure_low@ready", "HighPressure_low@hit", 1.2f, 0.38947377f, &RPsituate::highPressureLow},
    {"BackhandLowAfterLand@ready", "BackhandLowAfterLand@hit", 1, 0.1583333f, &RPsituate::backhandLowAfterLand},
    {"ForehandLowAfterLand@ready", "ForehandLowAfterLand@hit", 0.8f, 0.073913075f, &RPsituate::forehandLowAfterLand},
    {"BackhandLowAfterLand_DoubleHand@ready", "BackhandLowAfterLand_DoubleHand@hit", 1.2f, 0.21153846f,
     &RPsituate::backhandLowAfterLand},
    {"ForehandLowAfterLand_DoubleHand@ready", "ForehandLowAfterLand_DoubleHand@hit", 1.1f, 0.16666667f,
     &RPsituate::forehandLowAfterLand},
    {"LefthandVolley@ready", "LefthandVolley@hit", 1.2f, 0.13333334f, &RPsituate::lefthandVolley},
    {"RighthandVolley@ready", "RighthandVolley@hit", 1.2f, 0.41666666f, &RPsituate::rightVolley},
    {"BackhandBackspin@ready", "BackhandBackspin@hit", 1.2f, 0.1833334f, &RPsituate::backhandLowAfterLand},
    {"ForehandBackspin@ready", "ForehandBackspin@hit", 1, 0.16666667f, &RPsituate::forehandLowAfterLand},
}};

// Both take a mode for which isStroke holds.
constexpr std::size_t strokeIndex(RunMode mode) {
    return static_cast<std::size_t>(mode) - static_cast<std::size_t>(RunMode::RIGHT_HAND_BLOCK);
}

constexpr const Stroke& strokeOf(RunMode mode) {
    return kStrokes[strokeIndex(mode)];
}

}  // namespace tennis
