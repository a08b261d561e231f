#pragma once

#include <optional>

#include "match/physics/ballistics.h"
#include "match/players/side.h"

namespace tennis {

struct Landing {
    Vec3 position;
    Vec3 velocity;
};

// Where and how fast the flying ball would come down from here, with its spin.
Landing predictLanding(Vec3 position, Vec3 velocity);

// A way to meet the ball. The method stays empty when the point is a guess that may be out of reach.
struct HitPoint {
    Vec3 position{0};  // on the ground
    HitMethod method = HitMethod::NULL_;
    bool afterFall = false;  // later than the stroke would like, with the ball dropping or low
};

// What it takes to stand beside a hit point.
struct Approach {
    Vec3 standPoint;
    float distance;
    float seconds;  // the run and the swing up to the contact
};

// Finds, for each kind of stroke, where one receiver could meet one ball. The zero vector means nowhere.
class HitPointFinder {
public:
    HitPointFinder(const Side& receiver, Vec3 position, Vec3 velocity);

    HitPoint smash() const;
    HitPoint block() const;
    Vec3 volley() const;
    HitPoint afterLand() const;

    Approach volleyApproach(Vec3 hitPoint) const;
    Approach afterLandApproach(Vec3 hitPoint) const;
    float ballTimeTo(Vec3 point) const { return std::abs(timeToCover(point.z - position_.z, velocity_.z)); }

private:
    // The flight after the first bounce.
    struct Rebound {
        Vec3 start;
        Vec3 groundVelocity;
        Arc arc;

        float zAfter(float time) const { return start.z + groundVelocity.z * time; }
        float timeTo(float z) const { return timeToCover(z - start.z, groundVelocity.z); }
        Vec3 pointAt(float z) const { return trackAt(start, groundVelocity, z); }
    };

    std::optional<Vec3> smashInFlight(float lowest, float highest) const;
    HitPoint smashAfterBounce() const;
    bool reachesSmash(Vec3 hitPoint, float ballTime) const;
    std::optional<Vec3> betterOnTheFall(Vec3 rising, float height) const;

    Vec3 nearestOnTrack(Vec3 start, Vec3 velocity, float fromZ, float toZ) const;
    Vec3 nearestAbove(float height) const;
    Approach approach(Vec3 hitPoint, RunMode backhand, RunMode forehand, Vec3 from, float addedSpeed) const;

    const Side& side_;
    Vec3 position_;
    Vec3 velocity_;
    float closestZ_;
    Arc atNet_;
    Arc atClosest_;
    Rebound rebound_;
};

}  // namespace tennis
