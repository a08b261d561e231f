/*
 * Works out where a receiver could meet a flying ball, and how long it takes to get there. The
 * constructor lays out the flight once, as arcs at the net, at the receiver's closest depth and
 * after the first bounce, and the stroke queries start from those arcs. A query turns a wanted
 * height into a time, the time into a depth, and the depth into a point on the ball's ground
 * track. The spin is read from BallState when the finder is built, so the fly pattern must be set
 * before that.
 */
#include "match/physics/hit_points.h"

#include "match/physics/ball_state.h"
#include "match/physics/bounce_state.h"
#include "match/physics/physics_calculate.h"
#include "match/physics/tennis_state.h"
#include "match/players/clip_timing.h"

namespace tennis {
namespace {

const TennisSpace::hitTennisHigh& heights = TennisSpace::game_hit_fail_high;

// Height and vertical speed are carried to the net first, and only then is the gravity swapped,
// since topspin acts from the net on. For the other patterns both gravities are equal.
Arc arcBeyondNet(Vec3 position, Vec3 velocity) {
    const float time = timeToCover(TennisSpace::kNetZ - position.z, velocity.z);
    Arc arc = Arc{position.y, velocity.y, PhysicsCalculate::gravityBeforeNet()}.after(time);
    arc.gravity = PhysicsCalculate::gravityAfterNet();
    return arc;
}

float bestHeightAfterLand() {
    const bool serve = TennisState::currentState == TennisState::TENNIS_STATE_PLAYER_HAS_SERVE ||
                       TennisState::currentState == TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE;
    return serve ? heights.afterLandForServe : heights.afterLandBestHitHigh;
}

bool isWithinRunningRoom(float z) {
    return z >= TennisSpace::ZlowPosition && z <= TennisSpace::ZlargePosition;
}

}  // namespace

Landing predictLanding(Vec3 position, Vec3 velocity) {
    Arc arc{position.y, velocity.y, PhysicsCalculate::gravityBeforeNet()};
    if (BallState::currentTennisFlyPattern == TennisFlyPattern::HIT_TOPSPIN) {
        // Topspin bends the flight in two pieces, so the arc and the position both restart at the
        // net, and the time below counts from there.
        arc = arcBeyondNet(position, velocity);
        position = trackAt(position, velocity, TennisSpace::kNetZ);
    }
    const float time = arc.timeToLand();
    return {onGround(position + velocity * time), {velocity.x, arc.after(time).speed, velocity.z}};
}

// The initialisers build on each other: atClosest_ needs closestZ_ and atNet_, so those must stay
// declared before it in the class.
HitPointFinder::HitPointFinder(const Side& receiver, Vec3 position, Vec3 velocity)
    : side_(receiver),
      position_(position),
      velocity_(velocity),
      closestZ_(receiver.tuning.half.closetPosition),
      atNet_(arcBeyondNet(position, velocity)),
      atClosest_(atNet_.after(timeToCover(closestZ_ - TennisSpace::kNetZ, velocity.z))) {
    const Landing landing = predictLanding(position, velocity);
    const Vec3 bounced = PhysicsCalculate::GetTennisAndGroundBounceVelocity(landing.velocity);
    const Braking braking = BounceState::braking.of(BallState::currentTennisFlyPattern);
    // Braking takes a share of the ground speed: 0.25 along z turns 20 m/s into 15. The vertical
    // speed goes into the arc alone, which starts at height 0.
    rebound_ = {landing.position, bounced * Vec3(1 - braking.alongX, 0, 1 - braking.alongZ), Arc{0, bounced.y}};
}

// Prefers the high smash, then the low one, then one after the bounce. A peak below the lowest
// smash height rules out all three.
HitPoint HitPointFinder::smash() const {
    const float peak = atClosest_.highestAhead();
    if (peak < heights.highPressureLowLowestHigh) return {};
    if (peak >= heights.highPressureLowest) {
        const auto high = smashInFlight(heights.highPressureLowest, heights.highPressurePassNetHigh);
        if (high) return {*high, HitMethod::HIGH_PRESSURE_HIGH};
    }
    const auto low = smashInFlight(heights.highPressureLowLowestHigh, heights.highPressureLowLargestHigh);
    return low ? HitPoint{*low, HitMethod::HIGH_PRESSURE_LOW} : smashAfterBounce();
}

// Times count from the closest depth. A ball above the band is taken as it drops through it. One
// below the top that was already falling at the net is open from the start, and one that was still
// rising there is taken on the way up.
std::optional<Vec3> HitPointFinder::smashInFlight(float lowest, float highest) const {
    const bool belowTheTop = atClosest_.height <= highest;
    float from = atClosest_.timeDownThrough(highest);
    float to = atClosest_.timeDownThrough(lowest);
    if (belowTheTop && atNet_.speed < 0) {
        from = 0;
    } else if (belowTheTop) {
        from = atClosest_.height >= lowest ? 0 : atClosest_.timeUpThrough(lowest);
        to = atClosest_.timeUpThrough(highest);
    }
    const Vec3 point =
        nearestOnTrack(position_, velocity_, closestZ_ + velocity_.z * from, closestZ_ + velocity_.z * to);
    return reachesSmash(point, ballTimeTo(point)) ? std::optional(point) : std::nullopt;
}

HitPoint HitPointFinder::smashAfterBounce() const {
    if (rebound_.arc.apex() < heights.highPressureLowLowestHigh) return {};
    const Vec3 point = nearestAbove(heights.highPressureLowLowestHigh);
    const float sinceBounce = std::abs(rebound_.timeTo(point.z));
    if (side_.behind(point.z, side_.tuning.half.baselineZ) >= 0) return {};
    if (!reachesSmash(point, ballTimeTo(rebound_.start) + sinceBounce)) return {};
    const bool high = rebound_.arc.after(sinceBounce).height > heights.highPressureLowest;
    return {point, high ? HitMethod::HIGH_PRESSURE_HIGH : HitMethod::HIGH_PRESSURE_LOW};
}

// The ball must take at least as long as the run and the swing, less 0.05 s of grace: with 0.5 s
// of running and 0.4 s of swing, 0.85 s is enough.
bool HitPointFinder::reachesSmash(Vec3 hitPoint, float ballTime) const {
    const float runTime = glm::distance(side_.position(), hitPoint) / (side_.runSpeed + Side::highPressureAddspeed);
    return ballTime >= runTime + ClipTiming::timingOf(RunMode::HIGH_PRESSURE_HIGH).ReachHitTime - 0.05f;
}

HitPoint HitPointFinder::block() const {
    const Vec3 point = trackAt(position_, velocity_, closestZ_);
    const HitPoint lunge{{position_.x + velocity_.x * ballTimeTo(point), 0, closestZ_}};
    if (atClosest_.highestAhead() < heights.lowestBlockHigh) return lunge;
    if (atClosest_.height <= heights.highestBlockHigh) {
        const Approach run = approach(point, RunMode::LEFT_HAND_BLOCK, RunMode::RIGHT_HAND_BLOCK,
                                      onGround(side_.position()), side_.tuning.runToNetAddspeed);
        if (ballTimeTo(point) >= run.seconds) return {point, HitMethod::BLOCK};
    }
    // Reached when the ball is too high to block or the run is too slow. From this height up the
    // answer is empty, and below it the receiver still lunges at the crossing point.
    return atClosest_.height >= heights.highPressureLowLowestHigh + 0.1f ? HitPoint{} : lunge;
}

Vec3 HitPointFinder::volley() const {
    if (atClosest_.height < heights.volleyLowestHigh) return Vec3(0);
    // A rising ball is followed from its peak, but at the speed that it had on the way up, which puts the volley
    // deeper.
    const float startZ = closestZ_ + velocity_.z * std::max(atClosest_.speed, 0.f) / atClosest_.gravity;
    const Arc arc{atClosest_.highestAhead(), atClosest_.speed, atClosest_.gravity};
    return nearestOnTrack(position_, velocity_, startZ + velocity_.z * arc.timeDownThrough(heights.volleyLargestHigh),
                          startZ + velocity_.z * arc.timeDownThrough(heights.volleyLowestHigh));
}

HitPoint HitPointFinder::afterLand() const {
    constexpr float kLowestComfortable = 0.6f;
    const float height = bestHeightAfterLand();
    const float peak = rebound_.arc.apex();
    // A ball that never rises above the wanted height is met at its peak, a higher one on its way
    // up.
    const float time = height >= peak ? rebound_.arc.speed / kGravity : rebound_.arc.timeUpThrough(height);
    const Vec3 rising =
        rebound_.pointAt(std::clamp(rebound_.zAfter(time), TennisSpace::ZlowPosition, TennisSpace::ZlargePosition));

    const float ballTime = ballTimeTo(rebound_.start) + rebound_.timeTo(rising.z);
    if (afterLandApproach(rising).seconds <= ballTime) return {rising, HitMethod::AFTER_LAND};
    // The receiver is late for the peak of a low ball, so the nearest point where it is still at
    // least 0.6 high is taken instead.
    if (peak >= kLowestComfortable && peak <= height) {
        return {nearestAbove(kLowestComfortable), HitMethod::AFTER_LAND, true};
    }
    const auto falling = betterOnTheFall(rising, height);
    return {falling.value_or(rising), HitMethod::AFTER_LAND, falling.has_value()};
}

std::optional<Vec3> HitPointFinder::betterOnTheFall(Vec3 rising, float height) const {
    const Vec3 falling = rebound_.pointAt(rebound_.zAfter(rebound_.arc.timeDownThrough(height)));
    const Approach early = afterLandApproach(rising);
    const Approach late = afterLandApproach(falling);
    const float standX = (side_.isPlayer() ? late : early).standPoint.x;
    const bool possible = isWithinRunningRoom(falling.z) && standX > -4.366076f && standX < 5.54711f;
    // The later point must shorten the run; on a tie the rising one stays.
    return possible && early.distance > late.distance ? std::optional(falling) : std::nullopt;
}

Approach HitPointFinder::volleyApproach(Vec3 hitPoint) const {
    return approach(hitPoint, RunMode::LEFT_HAND_VOLLEY, RunMode::RIGHT_HAND_VOLLEY, side_.position(),
                    Side::velloyAddspeed);
}

Approach HitPointFinder::afterLandApproach(Vec3 hitPoint) const {
    return approach(hitPoint, RunMode::LEFT_HAND_AFTER_LAND, RunMode::RIGHT_HAND_AFTER_LAND, side_.position(), 0);
}

// The hand follows from the side on which the ball passes the starting point, with forehand for a
// ball straight ahead. The stand is then shifted by that stroke's racket offset. A 3 m run at 6
// m/s with a 0.4 s swing takes 0.9 s.
Approach HitPointFinder::approach(Vec3 hitPoint, RunMode backhand, RunMode forehand, Vec3 from,
                                  float addedSpeed) const {
    const RunMode mode = side_.leftOf(hitPoint.x, from.x) > 0 ? backhand : forehand;
    // Both sides plan with the player's reach, turned to face their own way.
    const float offset = (kPlayerRacketOffsets.*strokeOf(mode).offset).x * side_.tuning.towardsNet;
    const Vec3 standPoint{hitPoint.x + offset, 0, hitPoint.z};
    const float distance = glm::distance(from, standPoint);
    return {standPoint, distance, distance / (side_.runSpeed + addedSpeed) + ClipTiming::timingOf(mode).ReachHitTime};
}

// The point of the ball's ground track, between two depths given in the order of flight, that is nearest the receiver.
Vec3 HitPointFinder::nearestOnTrack(Vec3 start, Vec3 velocity, float fromZ, float toZ) const {
    // Projects the receiver onto the track. From the origin along (0.6, 0, 0.8), a receiver at (0,
    // 0, 10) projects to length 8, so z is 6.4 and x is 4.8. A nearly straight ball uses the depth
    // axis, which also keeps a zero vector away from normalize.
    const Vec3 direction = std::abs(velocity.x) < 0.1f ? Vec3(0, 0, 1) : glm::normalize(onGround(velocity));
    float z = start.z + direction.z * glm::dot(side_.position() - start, direction);
    if (side_.behind(z, fromZ) < 0) {
        z = fromZ;
    } else if (side_.behind(z, toZ) > 0) {
        z = toZ;
    }
    return trackAt(start, direction, z);
}

// Callers check first that the apex reaches this height, so that the rebound does cross it.
Vec3 HitPointFinder::nearestAbove(float height) const {
    return nearestOnTrack(rebound_.start, rebound_.groundVelocity, rebound_.zAfter(rebound_.arc.timeUpThrough(height)),
                          rebound_.zAfter(rebound_.arc.timeDownThrough(height)));
}

}  // namespace tennis
