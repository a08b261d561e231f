/*
 * Plans a side's reply to a stroke from the ball's position and velocity. The side's place on
 * court gives a stand area, which decides which of the hit points from HitPointFinder are
 * considered. A smash goes before them all, and a ball that will land far out is left alone.
 * planReturn ties this together and also sets the shared isAfterFall, which RacketModel reads when
 * it chooses a face angle.
 */
#include "match/physics/receiver_planning.h"

#include "match/flow/game_rule.h"
#include "match/physics/hit_points.h"

namespace tennis {
namespace {

using enum StandArea;

bool isNowhere(const Approach& approach) {
    // A stand point at the origin means that there is no approach.
    return glm::length(approach.standPoint) <= 0.1f;
}

bool isHopelesslyOut(const Side& receiver, Vec3 landing) {
    return landing.x < -4.567162f || landing.x > 5.780257f ||
           receiver.behind(landing.z, receiver.tuning.half.tooLongZ) > 0;
}

StandArea standAreaOf(const Side& side) {
    // Each lesson waits for a bounce, so the trainer plays every ball of the lessons after it has bounced, wherever
    // it stands.
    if (!side.isPlayer() && GameRule::isTraining()) return BOTTOM_USE_AFTER_LAND;
    const HalfCourt& half = side.tuning.half;
    const float z = side.position().z;
    // Tested from the back of the court forwards, so each line sees only positions nearer the net
    // than the line before.
    if (side.behind(z, half.afterLandZ) >= 0) return BOTTOM_USE_AFTER_LAND;
    if (side.behind(z, half.afterLandOrVolleyZ1) >= 0) return CLOSE_BOTTOM_USE_AFTER_LAND_OR_VOLLEY;
    // A side that follows its stroke to the net skips this area and is planned for as a net
    // player.
    if (side.behind(z, half.afterLandOrVolleyZ2) >= 0 && !side.followsStrokeToNet()) {
        return FAR_FROM_BOTTOM_USE_VOLLEY_OR_AFTER_LAND;
    }
    return side.behind(z, half.closeNetPosition.z) >= 0.3f ? CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND
                                                           : CLOSE_NET_USE_BLOCK;
}

// There is nothing else to try at the net, so the block is attempted even when it looks out of reach.
HitPoint atTheNet(const Side& receiver, const HitPointFinder& finder) {
    const Vec3 block = finder.block().position;
    // A point within a metre of the origin counts as no block at all. The player then gets the
    // origin, and the opponent its own position, so that it stays put.
    if (glm::length(block) >= 1) return {block, HitMethod::BLOCK};
    return {receiver.isPlayer() ? Vec3(0) : receiver.position()};
}

HitPoint inTheForecourt(const HitPointFinder& finder) {
    if (const HitPoint block = finder.block(); block.method == HitMethod::BLOCK) return block;

    const Vec3 volley = finder.volley();
    const Approach toVolley = finder.volleyApproach(volley);
    if (finder.ballTimeTo(volley) <= toVolley.seconds) return {volley, HitMethod::VOLLEY};

    const HitPoint bounce = finder.afterLand();
    const float toBounce = finder.afterLandApproach(bounce.position).seconds;
    const bool inTime = toBounce < finder.ballTimeTo(bounce.position);
    // The bounce has to be the quicker run. It must also be reachable before the ball, unless the
    // volley has no approach.
    if (toBounce < toVolley.seconds && (inTime || isNowhere(toVolley))) return bounce;
    return {volley, HitMethod::VOLLEY, bounce.afterFall};
}

// Whichever is the shorter run.
HitPoint inMidCourt(const HitPointFinder& finder) {
    const HitPoint bounce = finder.afterLand();
    const Vec3 volley = finder.volley();
    const Approach toBounce = finder.afterLandApproach(bounce.position);
    const Approach toVolley = finder.volleyApproach(volley);
    // A volley 3 m away beats a bounce 4 m away, and equal runs go to the bounce. When neither can
    // be approached, the first test still gives the bounce.
    if (isNowhere(toVolley) || (!isNowhere(toBounce) && toVolley.distance >= toBounce.distance)) return bounce;
    return {volley, HitMethod::VOLLEY, bounce.afterFall};
}

HitPoint chooseHitPoint(const Side& receiver, Vec3 velocity, Vec3 position) {
    if (isHopelesslyOut(receiver, predictLanding(position, velocity).position)) return {receiver.position()};
    const HitPointFinder finder(receiver, position, velocity);
    // Asked before the switch, so a smash can be taken from any stand area.
    if (const HitPoint smash = finder.smash(); isSmash(smash.method)) return smash;
    switch (receiver.standArea) {
        case CLOSE_NET_USE_BLOCK: return atTheNet(receiver, finder);
        case CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND: return inTheForecourt(finder);
        case FAR_FROM_BOTTOM_USE_VOLLEY_OR_AFTER_LAND:
        case CLOSE_BOTTOM_USE_AFTER_LAND_OR_VOLLEY: return inMidCourt(finder);
        default: return finder.afterLand();
    }
}

}  // namespace

Vec3 ReceiverPlanning::planReturn(Side& receiver, Vec3 velocity, Vec3 currentPosition) {
    setStandArea(receiver);  // while the hit method is still that of the last stroke
    const HitPoint plan = chooseHitPoint(receiver, velocity, currentPosition);
    receiver.hitMethod = plan.method;
    isAfterFall = plan.afterFall;
    return plan.position;
}

void ReceiverPlanning::setStandArea(Side& side) {
    side.standArea = standAreaOf(side);
}

Vec3 ReceiverPlanning::GetLandPositionWithVelocity(Vec3 velocity, Vec3 currentPosition, bool getLandPosition) {
    const Landing landing = predictLanding(currentPosition, velocity);
    return getLandPosition ? landing.position : landing.velocity;
}

}  // namespace tennis
