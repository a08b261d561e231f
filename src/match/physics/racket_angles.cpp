/*
 * Builds the face angle for each stroke from the ball's height, then corrects it for how far the
 * ball and the target are from the net. Distances fall into five bands, and the band is the index
 * into a correction table. Strokes with a lowest height return kNoHit below it, before anything is
 * added. Serves go another way: the height and vertical speed of the toss give an angle and a
 * timing together, and the timing is left in Gesture::bestHitTime.
 */
#include "match/physics/racket_angles.h"

#include <array>

#include "match/flow/gesture.h"
#include "match/physics/ballistics.h"
#include "match/physics/shot_aiming.h"
#include "match/physics/tennis_space.h"

namespace tennis {
namespace {

using Space = TennisSpace;

// RacketModel::isHit asks for more than 1, so this still reads as a miss after a small correction
// is subtracted.
constexpr float kNoHit = 0;
constexpr float kLowestSpin = 0.2598967f;  // metres, like the heights below
constexpr float kHighestSpin = 2.658427f;
constexpr float kShoulder = Space::netHigh + 0.5f;

// Strips across the court on either half, from the net to behind the baseline.
enum Band { kAtNet, kForecourt, kMidCourt, kBackCourt, kBehindBaseline };
using ByBand = std::array<float, 5>;

float fromNet(float z) {
    return std::abs(z - Space::kNetZ);
}

// The two halves differ by a few centimetres.
float lineOnHalfOf(float z, float playerLineZ, float opponentLineZ) {
    return fromNet(z >= Space::kNetZ ? playerLineZ : opponentLineZ);
}

float serviceLineDistance(float z) {
    return lineOnHalfOf(z, Space::middleSecondBottom.z, Space::middleSecondTop.z);
}

float baselineDistance(float z) {
    return lineOnHalfOf(z, Space::middleBottom.z, Space::middleTop.z);
}

constexpr float kNetBandDepth = 1.27314f;
constexpr float kVolleyNetBandDepth = 2.27314f;
constexpr float kForecourtDepth = 4.04486f;
constexpr float kServiceBoxDepth = 6.36362f;

// Each band includes its near edge and leaves out its far one, so a ball exactly on the service
// line is in kBackCourt. The result indexes a ByBand, so every table must keep the order of Band.
Band bandOf(float z, float netBandDepth = kNetBandDepth) {
    const float distance = fromNet(z);
    if (distance < netBandDepth) return kAtNet;
    if (distance < kForecourtDepth) return kForecourt;
    if (distance < serviceLineDistance(z)) return kMidCourt;
    return distance < baselineDistance(z) ? kBackCourt : kBehindBaseline;
}

// The length is tested first, because the z of a target at the origin would otherwise be sorted
// into a band like a real one.
float targetCorrection(Vec3 target, const ByBand& corrections, float netBandDepth = kNetBandDepth) {
    return glm::length(target) < 0.1f ? 0 : corrections[bandOf(target.z, netBandDepth)];
}

// 0 at `from` and 1 at `to`, without stopping at either.
float ramp(float value, float from, float to) {
    return (value - from) / (to - from);
}

// The pieces do not meet: just below kChest the angle nears 86, at kChest it is 85, at kShoulder
// 89 and just above that 87. Changing one piece does not move its neighbours.
float topspinByHeight(float y) {
    constexpr float kChest = Space::netHigh + 0.15f;
    if (y < kChest) return 82 + 4 * ramp(y, kLowestSpin, kChest);
    if (y <= kShoulder) return 85 + 4 * ramp(y, kChest, kShoulder);
    return y <= kHighestSpin ? 87 + 5 * ramp(y, kShoulder, kHighestSpin) : 93;
}

float backspinByHeight(float y) {
    if (y <= kShoulder) return 81 + 9.5f * ramp(y, kLowestSpin, Space::netHigh + 0.55f);
    return y <= kHighestSpin ? 85 + 3 * ramp(y, kShoulder, kHighestSpin) : 90;
}

float volleyByHeight(float y) {
    constexpr float kLevelFrom = Space::netHigh + 0.1f;
    constexpr float kLevelTo = Space::netHigh + 0.25f;
    constexpr float kHighest = 1.592027f;
    if (y < kLevelFrom) return 77.5f + 8 * ramp(y, 0.15f, kLevelFrom);
    if (y <= kLevelTo) return 90;
    return y <= kHighest ? 88 + 6 * ramp(y, kLevelTo, kHighest) : 95;
}

float volleyByDepth(float z) {
    const float distance = fromNet(z);
    // The wider net band has to be passed here, since the first two ramps change over at
    // kVolleyNetBandDepth. The correction runs from -5.5 at the net almost to -1.5, then starts
    // again at -3.
    switch (bandOf(z, kVolleyNetBandDepth)) {
        case kAtNet: return -5.5f + 4 * ramp(distance, 0, kVolleyNetBandDepth);
        case kForecourt: return -3 + 2 * ramp(distance, kVolleyNetBandDepth, kForecourtDepth);
        case kMidCourt: return -1 - ramp(distance, kForecourtDepth, kServiceBoxDepth);
        case kBackCourt: return -0.3f;
        default: return -0.1f;
    }
}

float flatByHeight(float y) {
    // Tested from the top down, so the order matters. The last formula works backwards from 0.5 m:
    // at 0.26 m, the lowest ball that ZhengPaiSetAngle accepts, it gives 76 - 3 = 73.
    if (y > 1.5f) return 91 + 5 * ramp(y, 1.5f, 1.98f);
    if (y > 1.35f) return 88 + 2 * ramp(y, 1.35f, 1.5f);
    if (y > 1.15f) return 86 + 3.5f * ramp(y, 1.15f, 1.35f);
    if (y > 1.05f) return 85 + 4 * ramp(y, 1.05f, 1.15f);
    if (y > 0.7f) return 83 + 4 * ramp(y, 0.7f, 1.05f);
    if (y > 0.5f) return 78 + 3 * ramp(y, 0.5f, 0.7f);
    return 76 + 3 * (y - 0.5f) / 0.24f;
}

// Near the net a high ball can be hit down.
float flatByDepth(Vec3 ball, bool swiped) {
    // For a ball at 1.12 m this is 0.86 / 1.72 = 0.5, which makes 3 + 2 = 5 degrees at the net. In
    // mid-court height counts only after a swipe, so the same ball gets 1.5 without one and 3 with
    // one.
    const float height = ramp(ball.y, 0.26f, 1.98f);
    const float attack = swiped ? height : 0;
    switch (bandOf(ball.z)) {
        case kAtNet: return 3 + 4 * height;
        case kForecourt: return 2 + 4 * height;
        case kMidCourt: return 1.5f + 3 * attack;
        case kBackCourt: return fromNet(ball.z) < fromNet(21.89837f) ? 0.6f + 0.5f * attack : 0.5f;
        default: return -0.5f;
    }
}

float flatByTarget(Vec3 target) {
    const bool deep = fromNet(target.z) >= lineOnHalfOf(target.z, 22.885515f, 4.7009875f);
    return deep ? 0 : targetCorrection(target, {-4, -3, -2, -0.8f, 0});
}

float blockByHeight(float y, float lowest) {
    if (y > 2.66f) return 99;
    if (y > 1.72f) return 96 + 4 * ramp(y, 1.72f, 2.66f);
    // At 0.84 m the long ramp is about half done and gives 75 + 13.5 = 88.5. It heads for 102, but
    // from 1.57 m the other pieces take over at 96.
    return y >= 1.57f ? 96 + 3 * ramp(y, 1.57f, 1.72f) : 75 + 27 * ramp(y, lowest, 1.57f);
}

float blockByDepth(float z) {
    const float serviceLine = serviceLineDistance(z);
    // The correction is zero at the service line. Half a box in front of it gives -2; behind it
    // the ramp reaches -1 at the baseline and keeps falling beyond.
    if (fromNet(z) < serviceLine) return -4 * (serviceLine - fromNet(z)) / kServiceBoxDepth;
    return -ramp(fromNet(z), serviceLine, baselineDistance(z));
}

struct ServeContact {
    float angle;
    float timing;
};

struct ServeRule {
    float apexWindow;  // metres below the top of the toss that still count as the top
    float apexAngle;
    float lowAngle;
    float angleSpan;  // gained on the way up to the top
};

float missedTiming(const Arc& toss) {
    // A toss that is still rising is struck early, which is negative; one at rest or falling is
    // struck late.
    return toss.speed > 0 ? -1 : 1;
}

ServeContact cleanContact(const Arc& toss, const ServeRule& rule) {
    // This return also protects the ramp below. The callers have ruled out heights under
    // serveLowestHigh, so past this line the apex is strictly above that height and the division
    // cannot be by zero.
    if (toss.height >= toss.apex() - rule.apexWindow) return {rule.apexAngle, 0};
    const float fraction = ramp(toss.height, Space::game_hit_fail_high.serveLowestHigh, toss.apex());
    // Halfway from serveLowestHigh to the apex, a flat serve gets 89 + 8 * 0.5 = 93 degrees, with
    // a timing of -0.5 on the way up or 0.5 on the way down.
    return {rule.lowAngle + rule.angleSpan * fraction, (1 - fraction) * missedTiming(toss)};
}

ServeContact flatServeContact(const Arc& toss) {
    const Space::hitTennisHigh& heights = Space::game_hit_fail_high;
    if (toss.height < heights.serveHitNetLowestHigh) return {kNoHit, missedTiming(toss)};
    // In this range of heights ShotAiming::serveTarget also moves the landing point to just beyond
    // the net.
    if (toss.height < ShotAiming::lowestHitHifh) return {90, missedTiming(toss)};
    if (toss.height < heights.serveLowestHigh) {
        return {80 + 2 * ramp(toss.height, ShotAiming::lowestHitHifh, heights.serveLowestHigh), 1};
    }
    return cleanContact(
        toss, {.apexWindow = 0.0045f, .apexAngle = RacketAngles::serveBestAngle, .lowAngle = 89, .angleSpan = 8});
}

ServeContact sliceServeContact(const Arc& toss) {
    const Space::hitTennisHigh& heights = Space::game_hit_fail_high;
    if (toss.height < heights.serveHitNetLowestHigh) return {kNoHit, missedTiming(toss)};
    if (toss.height < heights.serveLowestHigh) return {91, missedTiming(toss)};
    return cleanContact(toss, {.apexWindow = 0.05f, .apexAngle = 95, .lowAngle = 88, .angleSpan = 6});
}

float rated(ServeContact contact) {
    // Written even when the angle is kNoHit, so a missed serve has a timing too.
    Gesture::bestHitTime = contact.timing;
    return contact.angle;
}

}  // namespace

float RacketAngles::TopspinSetAngle(Vec3 tennisPosition, Vec3 landPosition) {
    if (tennisPosition.y <= kLowestSpin) return kNoHit;
    // At kShoulder, behind the baseline and without a target, this gives 89 - 0.5 + 0 = 88.5. A
    // target close to the net takes off 3 more.
    return topspinByHeight(tennisPosition.y) + ByBand{-3.5f, -2, -1.5f, -1, -0.5f}[bandOf(tennisPosition.z)] +
           targetCorrection(landPosition, {-3, -2, -1.5f, -0.5f, 0});
}

float RacketAngles::BackspinSetAngle(Vec3 tennisPosition, Vec3 landPosition) {
    if (tennisPosition.y <= kLowestSpin) return kNoHit;
    return backspinByHeight(tennisPosition.y) + ByBand{-1, -0.9f, -0.8f, -0.5f, -0.2f}[bandOf(tennisPosition.z)] +
           targetCorrection(landPosition, {-0.2f, -0.2f, -0.5f, -0.5f, -0.5f});
}

float RacketAngles::VolleySetAngle(Vec3 tennisPosition, Vec3 landPosition) {
    if (tennisPosition.y <= 0.15f) return kNoHit;
    return volleyByHeight(tennisPosition.y) + volleyByDepth(tennisPosition.z) +
           targetCorrection(landPosition, {-2.5f, -2, -1.5f, -1, -0.5f}, kVolleyNetBandDepth);
}

float RacketAngles::ZhengPaiSetAngle(Vec3 tennisPosition, Vec3 landPosition, Vec3 playerPosition, Vec3 fingerDirection,
                                     bool isPlayer) {
    const Space::hitTennisHigh& heights = Space::game_hit_fail_high;
    if (tennisPosition.y < 0.26f || tennisPosition.y > heights.highPressurePassNetHigh) return kNoHit;
    // Above this height the stroke is played as a smash, and the target and the swipe no longer
    // matter.
    if (tennisPosition.y > heights.highPressureLowLowestHigh) {
        return HighPressureSetRacketAgle(tennisPosition, playerPosition, TennisFlyPattern::HIT_ZHENGPAI);
    }
    // A finger speed of 5 or less adds nothing, 10 adds half a degree, and 15 or more adds one.
    const float briskSwipe = isPlayer ? std::clamp(ramp(Gesture::finger_para.speed, 5, 15), 0.f, 1.f) : 0;
    const bool swiped = glm::length(fingerDirection) > ShotAiming::kShortestSwipePixels;
    return flatByHeight(tennisPosition.y) + flatByDepth(tennisPosition, swiped) + flatByTarget(landPosition) +
           briskSwipe;
}

float RacketAngles::BlockSetAngle(Vec3 tennisPosition) {
    constexpr float kLowest = 0.1098967f;
    if (tennisPosition.y <= kLowest) return kNoHit;
    return blockByHeight(tennisPosition.y, kLowest) + blockByDepth(tennisPosition.z);
}

float RacketAngles::HighPressureSetRacketAgle(Vec3 tennisPosition, Vec3 playerPosition, TennisFlyPattern hitMethod) {
    const float distance = fromNet(playerPosition.z);
    // Inside 7 m the striker hits down more the closer they stand: 3.5 m gives 2.5 extra degrees.
    // From 7 m on, the face opens by 3 instead.
    const float steeper = distance < 7 ? (7 - distance) * 5 / 7 : -3;
    const float base = distance == 0 ? 0 : (hitMethod == TennisFlyPattern::HIT_BACKSPIN ? 92 : 93) + steeper;
    const bool overhead = tennisPosition.y >= Space::game_hit_fail_high.highPressureLowLargestHigh;
    const float byHeight = 3 * std::clamp(ramp(tennisPosition.y, 2.1f, 3.2f), 0.f, 1.f) + (overhead ? 2 : 0);
    return base + byHeight + ByBand{-0.8f, -2, -3, -4, -5}[bandOf(tennisPosition.z)];
}

float RacketAngles::ServeZhengpaiSetAngle(Vec3 tennisPosition, Vec3 tennisVelocity) {
    return rated(flatServeContact({tennisPosition.y, tennisVelocity.y}));
}

float RacketAngles::ServeBackspinSetAngle(Vec3 tennisPosition, Vec3 tennisVelocity) {
    return rated(sliceServeContact({tennisPosition.y, tennisVelocity.y}));
}

}  // namespace tennis
