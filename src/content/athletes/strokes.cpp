#include "content/athletes/strokes.h"

#include "content/athletes/stances.h"
#include "content/athletes/swings.h"
#include "match/players/side.h"
#include "match/players/stroke_table.h"

namespace tennis {
namespace {

// The movers time themselves by the lengths of these clips, so a change here changes how the game plays.
constexpr float kReadyLength = 0.4f;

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

// From the stance and back to it, in seconds from contact.
std::vector<AttitudeKey> wholeStroke(const Swing& swing, Vec3 ball, float afterContact) {
    std::vector<AttitudeKey> keys = swingThrough(swing, ball, 0);
    keys.insert(keys.begin(), {-kReadyLength, kReadyStance});
    keys.push_back({afterContact, kReadyStance});
    return keys;
}

}  // namespace

// A mover starts the READY so that it would end at contact, and fades into the HIT moments before. Both are therefore
// cut from one swing: they agree wherever they overlap, and the racket meets the ball however far the fade has come.
std::vector<Motion> strokeMotions(const SideTuning& side) {
    std::vector<Motion> motions;
    for (const StrokeStyle& style : kStyles) {
        const Stroke& stroke = strokeOf(style.mode);
        const Vec3 ball = fromEuler({0, -side.resetAngle, 0}) * (side.situate.*stroke.offset);
        const float contact = style.hitLength * stroke.contactFraction;
        const auto swing = keyed(wholeStroke(style.swing(), ball, style.hitLength - contact));
        motions.push_back({.name = std::string(stroke.readyClip),
                           .length = kReadyLength,
                           .attitudeAt = [swing](float time) { return swing(time - kReadyLength); },
                           .exactAt = kReadyLength});
        motions.push_back({.name = std::string(stroke.hitClip),
                           .length = style.hitLength,
                           .attitudeAt = [swing, contact](float time) { return swing(time - contact); },
                           .exactAt = contact,
                           .endsInStance = true});
    }
    return motions;
}

}  // namespace tennis
