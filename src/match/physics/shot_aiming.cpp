/*
 * Picks the kind of stroke from the swipe, then the point where the ball should land. rallyTarget
 * works in two stages: aimedTarget turns the swipe's direction into a point, and lengthenedTarget
 * moves it deeper or shorter by the swipe's length. Blocks and drives from the middle spread the
 * swipe over a fan of headings; backspins and drives from the sides go through outerTarget, which
 * plays down the line or across and can draw an out. Both routes use AimingCircle.
 * Gesture::finger_para and playerSide are read directly, so they must be current before the call.
 */
#include "match/physics/shot_aiming.h"

#include <optional>

#include "match/flow/game_rule.h"
#include "match/flow/gesture.h"
#include "match/physics/ballistics.h"
#include "match/physics/out_rate.h"
#include "match/players/ai_player_difficulty.h"
#include "match/players/side.h"

namespace tennis {
namespace {

using enum TennisFlyPattern;
using Space = TennisSpace;

// Inches, compared with actualLength. The header's kShortestSwipePixels is a separate test on the
// direction vector.
constexpr float kShortestSwipeInches = 0.2f;

constexpr Vec3 kStraightAhead{0, 0, -1};
constexpr Vec3 kServiceT = Space::middleSecondTop;
constexpr float kHalfBackCourt = (Space::middleSecondTop.z - Space::middleTop.z) / 2;
constexpr Vec3 kBackCourtMiddle{Space::kCentreX, 0, Space::middleTop.z + kHalfBackCourt};
// Positive because x grows towards the left. It also serves as the radius of the aiming circles.
constexpr float kHalfWidth = Space::leftSecondTop.x - Space::middleSecondTop.x;

// These records last for the whole run.
OutRate outerCrossCourtOuts{ShotAiming::p_theoratical_out};
OutRate middleCrossCourtOuts{ShotAiming::p_theoratical_out_middle};
OutRate downTheLineOuts{ShotAiming::p_theoratical_out_edge};

// Bands are swipe angles in degrees without sign, and must satisfy middleBandFrom < outerBandFrom
// < 90, since crossCourt divides by the differences.
struct OuterAim {
    float lineLength;  // of the stretch of sideline that a stroke down the line can reach
    float middleBandFrom;
    float outerBandFrom;
    float widestZ;  // where the widest cross-court stroke meets the sideline
    float radius;
};

bool hasDirection(Vec3 swipe) {
    return glm::length(swipe) >= ShotAiming::kShortestSwipePixels;
}

// From -90 for straight left to 90 for straight right.
float swipeAngle(Vec3 swipe) {
    // The test for zero also keeps 0 / 0, a NaN, out of atan. A swipe of x 30, y 30 gives 45;
    // reversing y alone turns that into -45.
    return swipe.x == 0 ? 0 : glm::degrees(std::atan(swipe.x / swipe.y));
}

// Heading 0 gives (0, 0, -1) and -90 gives (1, 0, 0). The result has unit length, which meet
// relies on when it projects with a plain dot product.
Vec3 alongHeading(float heading) {
    return {-sinDegrees(heading), 0, -cosDegrees(heading)};
}

// The angle is relative to the line from ball to middle, so that line's own heading is added to
// it.
float headingOf(float angle, Vec3 ball, Vec3 middle) {
    return angle + ShotAiming::GetTheAngleWithNegative(kStraightAhead, middle - ball);
}

// A circle about kServiceT. rightX is the smaller x and leftX the larger; fallbackZ is the depth
// used when the circle gives no answer.
struct AimingCircle {
    float radius;
    float rightX;
    float leftX;
    float fallbackZ;

    // Where the heading meets the circle's far side; nothing when it passes by.
    std::optional<Vec3> meet(Vec3 ball, float heading) const {
        const Vec3 fromCentre = onGround(ball) - kServiceT;
        // Nearly straight strokes keep the ball's x. From outside the sidelines they land at
        // fallbackZ. A radius below the half width can make the root's operand negative near a
        // sideline, hence safeSqrt.
        if (std::abs(heading) < 0.1f) {
            if (ball.x < rightX || ball.x > leftX) return Vec3(ball.x, 0, fallbackZ);
            return Vec3(ball.x, 0, kServiceT.z - safeSqrt(radius * radius - fromCentre.x * fromCentre.x));
        }
        const Vec3 direction = alongHeading(heading);
        // The foot of the perpendicular from the centre to the line of flight. With the radius it
        // gives half the chord by Pythagoras: radius 5 and distance 3 leave 4.
        const Vec3 nearest = fromCentre - direction * glm::dot(fromCentre, direction);
        const float halfChordSquared = radius * radius - glm::dot(nearest, nearest);
        if (halfChordSquared < 0) return std::nullopt;
        // The sign is chosen so that the step never raises z, which picks the deeper of the two
        // crossings whichever way the direction points.
        return kServiceT + nearest + direction * std::copysign(std::sqrt(halfChordSquared), -direction.z);
    }

    Vec3 passBy(Vec3 ball, float heading) const { return trackAt(ball, alongHeading(heading), fallbackZ); }
};

// As the swipe turns sideways the target moves from the middle to the corner, up the line and back again.
Vec3 downTheLine(bool left, float angle, const OuterAim& aim) {
    // Left is towards larger x, so adding outwards moves away from the centre on either side.
    // lineX lies 0.35 inside the sideline.
    const float outwards = left ? 1 : -1;
    const float lineX = (left ? Space::leftSecondTop.x : Space::rightSecondTop.x) - outwards * 0.35f;
    const float deepZ = kServiceT.z - aim.lineLength;
    if (angle < 45) {
        // The cosine falls from 1 to 0, taking x from the centre to lineX. At 22.5 degrees it is
        // 0.71, so the target has moved about 29% of the way out.
        return {lineX - outwards * cosDegrees(angle / 45 * 90) * std::abs(kBackCourtMiddle.x - lineX), 0, deepZ};
    }
    // From 45 to 70 degrees z climbs from deepZ to the service line; 57.5 covers about 29% of
    // lineLength. The last band starts there and returns to deepZ at 90, so the target doesn't
    // jump at 70.
    if (angle < 70) return {lineX, 0, deepZ + (1 - cosDegrees((angle - 45) / 25 * 90)) * aim.lineLength};
    // The draw is made only from 70 degrees on. An out lands 0.35 beyond the sideline, as lineX is
    // 0.35 inside it.
    const float x = downTheLineOuts.drawOut() ? lineX + outwards * 0.7f : lineX;
    return {x, 0, deepZ + (1 - sinDegrees((angle - 70) / 20 * 90)) * aim.lineLength};
}

// Follows the heading until it is 0.3 outside the sideline on that side. Smaller z is deeper, so
// the max stops the point from lying more than 0.2 past middleTop.
Vec3 justWide(Vec3 ball, float heading) {
    const float x = heading < 0 ? Space::leftSecondTop.x + 0.3f : Space::rightSecondTop.x - 0.3f;
    const Vec3 direction = alongHeading(heading);
    const float z = ball.z + direction.z * timeToCover(x - ball.x, direction.x);
    return {x, 0, std::max(z, Space::middleTop.z - 0.2f)};
}

Vec3 crossCourt(bool left, float angle, Vec3 ball, const OuterAim& aim) {
    const Vec3 corner = left ? Space::secondLeftTop : Space::secondRightTop;
    const Vec3 toMiddle = kBackCourtMiddle - ball;
    // Both angles are signed and measured from the line to the middle. They carry the side, since
    // the swipe angle arrives without its sign.
    const float toCorner = ShotAiming::GetTheAngleWithNegative(toMiddle, corner - ball);
    const float widest = ShotAiming::GetTheAngleWithNegative(toMiddle, Vec3(corner.x, 0, aim.widestZ) - ball);

    // Grows evenly up to the corner: with middleBandFrom 45, a swipe of 22.5 gives half of
    // toCorner.
    float shot = angle / aim.middleBandFrom * toCorner;
    bool out = false;
    if (angle >= aim.outerBandFrom) {
        const float fraction = (angle - aim.outerBandFrom) / (90 - aim.outerBandFrom);
        // The outer band swings back from widest at its start to the corner at 90 degrees.
        shot = glm::mix(widest, toCorner, sinDegrees(fraction * 90));
        out = outerCrossCourtOuts.drawOut();
    } else if (angle >= aim.middleBandFrom) {
        const float fraction = (angle - aim.middleBandFrom) / (aim.outerBandFrom - aim.middleBandFrom);
        // The middle band swings from the corner out to widest, meeting its neighbours at both
        // ends. With bands from 45 and 60, a swipe of 52.5 has fraction 0.5 and cosine 0.71, about
        // 29% of the way to widest.
        shot = glm::mix(widest, toCorner, cosDegrees(fraction * 90));
        out = middleCrossCourtOuts.drawOut();
    }

    const float heading = headingOf(shot, ball, kBackCourtMiddle);
    if (out) return justWide(ball, heading);
    const AimingCircle circle{aim.radius, Space::rightSecondTop.x, Space::leftSecondTop.x, kBackCourtMiddle.z};
    if (const auto target = circle.meet(ball, heading)) return *target;
    Vec3 target = circle.passBy(ball, heading);
    // passBy sets no limit on x, so the target is held half a metre inside the sidelines.
    target.x = std::clamp(target.x, circle.rightX + 0.5f, circle.leftX - 0.5f);
    return target;
}

Vec3 outerTarget(Vec3 swipe, Vec3 ball, const OuterAim& aim) {
    if (std::abs(swipe.x) < 2 || !hasDirection(swipe)) return kBackCourtMiddle;
    // With y near zero the angle's sign would hang on the sign of y, so x alone picks the side.
    if (std::abs(swipe.y) < 0.001f) return swipe.x > 0 ? Space::rightSecondTop : Space::leftSecondTop;
    const float angle = swipeAngle(swipe);
    const bool left = angle < 0;
    // A ball exactly on the centre line counts as own side both ways, so it is played down the
    // line.
    const bool towardsOwnLine = left ? ball.x >= Space::kCentreX : ball.x <= Space::kCentreX;
    return towardsOwnLine ? downTheLine(left, std::abs(angle), aim) : crossCourt(left, std::abs(angle), ball, aim);
}

// A stroke without a swipe lands short.
Vec3 shortenedIfUnaimed(Vec3 target, Vec3 swipe, float metres) {
    return hasDirection(swipe) ? target : target + Vec3(0, 0, metres);
}

float fanAngle(Vec3 swipe, Vec3 ball, float widestSwipe) {
    return ShotAiming::GetTheAngleByFingerDirection(swipe, ball, Space::leftSecondTop, kBackCourtMiddle,
                                                    Space::rightSecondTop, -widestSwipe, widestSwipe);
}

// Swipes within 69 degrees use the fan. Sharper ones go to the sideline, shorter as they turn:
// 79.5 has sharpness 0.5 and lands a quarter of the way from service line to net, and 90 lands
// halfway.
Vec3 blockTarget(Vec3 swipe, Vec3 ball) {
    constexpr float kWidestFan = 69;
    const float angle = swipeAngle(swipe);
    if (std::abs(angle) > kWidestFan) {
        const float sharpness = (std::abs(angle) - kWidestFan) / (90 - kWidestFan);
        return {angle < 0 ? Space::inCourtXMax : Space::inCourtXMin, 0,
                kServiceT.z + (Space::kNetZ - kServiceT.z) / 2 * sharpness};
    }
    const Vec3 target = ShotAiming::NewGetTheInsideTennisCourtDestinationForBlock(
        fanAngle(swipe, ball, kWidestFan), ball, Space::leftSecondTop, kBackCourtMiddle, Space::rightSecondTop);
    return shortenedIfUnaimed(target, swipe, 0.7f);
}

Vec3 driveTarget(Vec3 swipe, Vec3 ball) {
    // swipeAngle sees only x / y, so reversing y swaps left and right. The swipe is a copy;
    // Gesture keeps its own.
    if (!Gesture::finger_para.fingerTouchUp) swipe.y = -swipe.y;
    const bool central = ball.x > Space::thirdArea && ball.x < Space::secondArea;
    const Vec3 target =
        central ? ShotAiming::NewGetTheInsideTennisCourtDestination(
                      fanAngle(swipe, ball, 90), ball, Space::leftSecondTop, kBackCourtMiddle, Space::rightSecondTop)
                : ShotAiming::New2GetTheInsideTennisCourtDestination(swipe, ball);
    return shortenedIfUnaimed(target, swipe, playerSide.hitMethod == HitMethod::VOLLEY ? 0.7f : 2);
}

// Backspin is tested first, so it is aimed the same way even when the hit method is BLOCK.
Vec3 aimedTarget(TennisFlyPattern kind, Vec3 ball) {
    const Vec3 swipe = Gesture::finger_para.direction;
    if (kind == HIT_BACKSPIN) {
        const Vec3 target = ShotAiming::NewGetTheInsideTennisCourtDestinationForBackspin(swipe, ball);
        return shortenedIfUnaimed(target, swipe, 1.2f);
    }
    return playerSide.hitMethod == HitMethod::BLOCK ? blockTarget(swipe, ball) : driveTarget(swipe, ball);
}

Vec3 lengthenedTarget(TennisFlyPattern kind, Vec3 target, Vec3 ball) {
    const float inches = Gesture::finger_para.actualLength;
    if (kind == HIT_TOPSPIN) return ShotAiming::GetTopspinLandPositinFromFingerDirection(target, ball, inches);
    // A backspin volley takes the flat rule, which has its own neutral length for volleys.
    if (kind == HIT_BACKSPIN && playerSide.hitMethod != HitMethod::VOLLEY) {
        return ShotAiming::GetBackspinLandPositinFromFingerDirection(target, ball, inches);
    }
    return ShotAiming::GetZHENGPAILandPositinFromFingerDirection(target, ball, inches);
}

struct LengthRule {
    // A swipe of this length adds nothing to the target. It is also a divisor, so it must not be
    // zero.
    float neutralInches;
    float shortening;     // metres that a swipe of no length takes off
    float smashShortens;  // metres along the court
};

Vec3 applySwipeLength(Vec3 target, Vec3 ball, float inches, const LengthRule& rule) {
    float shortening = rule.shortening;
    // Past the service line the shortening grows with depth, from 0.7 at the line to the full
    // value 4.2 beyond it. A rule of 2.7 at depth 2.1 gives 2 * 0.5 + 0.7 = 1.7.
    if (target.z < kServiceT.z) shortening = (shortening - 0.7f) * (kServiceT.z - target.z) / 4.2f + 0.7f;
    const float excess = (inches - rule.neutralInches) / rule.neutralInches;
    // Twice the neutral length gives excess 1 and adds kHalfBackCourt. Half of it gives -0.5 and
    // takes off half the shortening.
    const float further = excess * (excess >= 0 ? kHalfBackCourt : shortening);
    // Nearly straight strokes shift along z alone. Past this test x differs by at least 0.5, so
    // the normalize below never gets a zero vector.
    if (std::abs(ball.x - target.x) < 0.5f) return {target.x, 0, target.z - further};

    const Vec3 direction = glm::normalize(onGround(target - ball));
    const bool high = ball.y >= Space::game_hit_fail_high.highPressureLowLowestHigh;
    // A high ball starts from a point further back along its track, with z larger by
    // smashShortens, before the length is applied.
    const Vec3 base = high ? trackAt(target, direction, target.z + rule.smashShortens) : onGround(target);
    return base + direction * further;
}

}  // namespace

TennisFlyPattern ShotAiming::GetTennisFlyPattern() {
    const fingerPara& swipe = Gesture::finger_para;
    // The touchTime test must come before the division below. For speed, length 3 in time 0.25
    // gives 12: topspin to the left, flat to the right.
    if (swipe.actualLength < kShortestSwipeInches || swipe.touchTime == 0) return HIT_TOUCH_NO_MOVE;
    if (!swipe.fingerTouchUp) return HIT_BACKSPIN;
    // A right thumb flicks faster to the right than to the left.
    const float topspinSpeed = swipe.direction.x < 0 ? 11.5f : 14.5f;
    return swipe.actualLength / swipe.touchTime > topspinSpeed ? HIT_TOPSPIN : HIT_ZHENGPAI;
}

Vec3 ShotAiming::rallyTarget(TennisFlyPattern kind, Vec3 tennisPosition) {
    // Aiming runs before the training check, so its draws for an out happen in training too,
    // though the lesson's fixed target replaces the result.
    const Vec3 target = lengthenedTarget(kind, aimedTarget(kind, tennisPosition), tennisPosition);
    if (!GameRule::isTraining()) return target;
    const Vec3 lesson = kind == HIT_BACKSPIN ? kServiceT : (kServiceT + Space::rightSecondTop) / 2.f;
    return lesson - Vec3(0, 0, 3);
}

float ShotAiming::GetTheAngleWithNegative(Vec3 from1, Vec3 to) {
    const float angle = std::abs(GetTheAngleWithVector2Negative({from1.x, from1.z}, {to.x, to.z}));
    // Larger x comes out negative: from (0, 0, -1) to (1, 0, -1) is -45. The two-dimensional
    // function uses the opposite sign, so its sign is dropped first.
    return from1.x * to.z - from1.z * to.x > 0 ? -angle : angle;
}

float ShotAiming::GetTheAngleWithVector2Negative(Vec2 from, Vec2 to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos returns NaN, so it is clamped.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
    return from.x * to.y - from.y * to.x > 0 ? angle : -angle;
}

float ShotAiming::GetTheAngleByFingerDirection(Vec3 fingerDirection, Vec3 tennisPosition, Vec3 leftMaxPosition,
                                               Vec3 middlePosition, Vec3 rightMaxPositions,
                                               float leftMaxFingerDirection, float rightMaxFingerDirection) {
    if (!hasDirection(fingerDirection)) return 0;
    const float left = GetTheAngleWithNegative(middlePosition - tennisPosition, leftMaxPosition - tennisPosition);
    const float right = GetTheAngleWithNegative(middlePosition - tennisPosition, rightMaxPositions - tennisPosition);
    if (std::abs(fingerDirection.y) < 0.001f) return fingerDirection.x > 0 ? right : left;
    // A swipe at either limit gives that end of the fan. With ends -20 and 10, a swipe straight up
    // gives -5. Swipes past the limits would extrapolate, so blockTarget handles those itself.
    return glm::mix(
        left, right,
        (swipeAngle(fingerDirection) - leftMaxFingerDirection) / (rightMaxFingerDirection - leftMaxFingerDirection));
}

Vec3 ShotAiming::NewGetTheInsideTennisCourtDestination(float angleFinger, Vec3 tennisPosition, Vec3 leftPosition,
                                                       Vec3 middlePosition, Vec3 rightPosition) {
    const AimingCircle circle{kHalfWidth, rightPosition.x, leftPosition.x, middlePosition.z};
    const float heading = headingOf(angleFinger, tennisPosition, middlePosition);
    return circle.meet(tennisPosition, heading).value_or(circle.passBy(tennisPosition, heading));
}

Vec3 ShotAiming::NewGetTheInsideTennisCourtDestinationForBlock(float angleFinger, Vec3 tennisPosition,
                                                               Vec3 leftPosition, Vec3 middlePosition,
                                                               Vec3 rightPosition) {
    // A smaller circle than for drives, so blocks land shorter: a half width of 4 would give a
    // radius of about 3.3.
    const AimingCircle circle{std::sqrt(kHalfWidth * kHalfWidth - 5), rightPosition.x, leftPosition.x,
                              middlePosition.z};
    const float heading = headingOf(angleFinger, tennisPosition, middlePosition);
    if (const auto target = circle.meet(tennisPosition, heading)) return *target;
    Vec3 target = circle.passBy(tennisPosition, heading);
    if (target.x > Space::leftTop.x - 0.2f) target.x = Space::leftTop.x - 0.5f;
    target.x = std::max(target.x, Space::rightTop.x + 0.5f);
    return target;
}

Vec3 ShotAiming::New2GetTheInsideTennisCourtDestination(Vec3 fingerDirection, Vec3 tennisPosition) {
    return outerTarget(fingerDirection, tennisPosition,
                       {.lineLength = kHalfWidth + 0.5f,
                        .middleBandFrom = 45,
                        .outerBandFrom = 60,
                        .widestZ = kServiceT.z,
                        .radius = kHalfWidth - std::max(0.4f - AIPlayerDifficulty::playerAddForce, 0.f)});
}

Vec3 ShotAiming::NewGetTheInsideTennisCourtDestinationForBackspin(Vec3 fingerDirection, Vec3 tennisPosition) {
    return outerTarget(fingerDirection, tennisPosition,
                       {.lineLength = kHalfWidth,
                        .middleBandFrom = 50,
                        .outerBandFrom = 65,
                        .widestZ = kBackCourtMiddle.z,
                        .radius = kHalfWidth});
}

Vec3 ShotAiming::GetZHENGPAILandPositinFromFingerDirection(Vec3 target, Vec3 tennisPosition, float fingerTouchLength) {
    if (fingerTouchLength < kShortestSwipeInches) return target;
    float neutral = AIPlayerDifficulty::zhengPaiFingerLengthAdd + 1.4f;
    if (playerSide.hitMethod == HitMethod::VOLLEY) neutral = 1.9f;
    if (playerSide.hitMethod == HitMethod::BLOCK) neutral = 1.7f;
    return applySwipeLength(target, tennisPosition, fingerTouchLength, {neutral, kHalfBackCourt - 2, 1});
}

Vec3 ShotAiming::GetTopspinLandPositinFromFingerDirection(Vec3 target, Vec3 tennisPosition, float fingerTouchLength) {
    if (fingerTouchLength < kShortestSwipeInches) return target;
    const float neutral = isBlockOrVolley(playerSide.hitMethod) ? 1 : AIPlayerDifficulty::TopspinFingerLengthAdd + 1;
    return applySwipeLength(target, tennisPosition, fingerTouchLength, {neutral, kHalfBackCourt - 1, 1});
}

Vec3 ShotAiming::GetBackspinLandPositinFromFingerDirection(Vec3 target, Vec3 tennisPosition, float fingerTouchLength) {
    const float neutral = AIPlayerDifficulty::BackspinFingerLengthAdd + 2;
    return applySwipeLength(target, tennisPosition, fingerTouchLength, {neutral, 2.5f * kHalfBackCourt, 1.7f});
}

}  // namespace tennis
