/*
 * Lays each stroke's whole swing on a time line with contact at zero, then cuts two clips from it.
 * fitStrokes places the ball by the side's tuning, runs the swing through it and puts the ready
 * stance at both ends. strokeMotions shifts that one curve twice, so a READY and its HIT show the
 * same attitude at the same time from contact.
 */
#include "content/athletes/strokes.h"

#include "content/athletes/stances.h"
#include "content/athletes/swings.h"

namespace tennis {
namespace {

struct StrokeStyle {
    RunMode mode;
    Swing (*swing)();
    float hitLength;  // seconds
};

constexpr std::array<StrokeStyle, kStrokes.size()> kStyles{{
    {RunMode::RIGHT_HAND_BLOCK, swings::forehandBlock, 0.625f},
    {RunMode::LEFT_HAND_BLOCK, swings::backhandBlock, 0.6f},
    {RunMode::HIGH_PRESSURE_HIGH, swings::leapingSmash, 0.575f},
    {RunMode::HIGH_PRESSURE_LOW, swings::standingSmash, 0.475f},
    {RunMode::LEFT_HAND_AFTER_LAND, swings::backhand, 0.6f},
    {RunMode::RIGHT_HAND_AFTER_LAND, swings::forehand, 0.575f},
    {RunMode::DOUBLE_LEFT_HAND_AFTER_LAND, swings::twoHandedBackhand, 0.65f},
    {RunMode::DOUBLE_RIGHT_HAND_AFTER_LAND, swings::twoHandedForehand, 0.6f},
    {RunMode::LEFT_HAND_VOLLEY, swings::backhandVolley, 0.375f},
    {RunMode::RIGHT_HAND_VOLLEY, swings::forehandVolley, 0.6f},
    {RunMode::LEFT_HAND_BACKSPIN, swings::backhandSlice, 0.6f},
    {RunMode::RIGHT_HAND_BACKSPIN, swings::forehandSlice, 0.6f},
}};

FittedStroke fit(const StrokeStyle& style, const SideTuning& side) {
    FittedStroke stroke{.clips = strokeOf(style.mode), .hitLength = style.hitLength};
    // `offset` is a pointer to member that picks this stroke's vector from the side's `situate`;
    // turning it back by resetAngle gives the ball in the figure's space.
    stroke.ball = fromEuler({0, -side.resetAngle, 0}) * (side.situate.*stroke.clips.offset);

    std::vector<AttitudeKey> keys = swingThrough(style.swing(), stroke.ball, 0);
    keys.insert(keys.begin(), {-FittedStroke::kReadyLength, kReadyStance});
    // With a hitLength of 0.6 and contact a quarter in, the stance returns 0.45 s after contact,
    // just as the HIT ends.
    keys.push_back({stroke.hitLength - stroke.contactInHit(), kReadyStance});
    stroke.swingAt = keyed(std::move(keys));
    return stroke;
}

Motion cut(const FittedStroke& stroke, std::string_view name, float length, float contact) {
    // A READY has contact at its very end, so it does not end in the stance; a HIT does if its
    // contact comes before its end.
    return {.name = std::string(name),
            .length = length,
            .attitudeAt = [swingAt = stroke.swingAt, contact](float time) { return swingAt(time - contact); },
            .exactAt = contact,
            .endsInStance = contact < length};
}

}  // namespace

std::vector<FittedStroke> fitStrokes(const SideTuning& side) {
    std::vector<FittedStroke> strokes;
    for (const StrokeStyle& style : kStyles) {
        strokes.push_back(fit(style, side));
    }
    return strokes;
}

std::vector<Motion> strokeMotions(const std::vector<FittedStroke>& strokes) {
    std::vector<Motion> motions;
    for (const FittedStroke& stroke : strokes) {
        motions.push_back(cut(stroke, stroke.clips.readyClip, FittedStroke::kReadyLength, FittedStroke::kReadyLength));
        motions.push_back(cut(stroke, stroke.clips.hitClip, stroke.hitLength, stroke.contactInHit()));
    }
    return motions;
}

}  // namespace tennis
