/*
 * Moves balls along parabolas from contact to contact and runs the physics-step callbacks at their
 * times. simulatePhysics() has advance() called on the bodies; it looks for the earliest surface
 * hit, flies there, bounces and goes on with the time left. The surface last touched and the
 * resting flag carry over between calls and decide whether a contact is new and whether gravity
 * acts.
 */
#include "engine/physics/rigid_body.h"

#include <utility>

#include "engine/base/clock.h"
#include "engine/scene/world.h"

namespace tennis {
namespace {

constexpr float kRestingSpeed = 0.2f;   // m/s; a slower bounce ends the bouncing
constexpr float kPartedGap = 0.005f;    // metres; a surface left by more than this can be touched anew
constexpr float kLeaningSpeed = 0.02f;  // m/s; the least with which a ball leaves a surface that cannot hold it
constexpr int kMaxBouncesPerAdvance = 8;

void advanceBodies(double seconds) {
    if (seconds <= 0) return;
    // A contact may hide a ball, which takes it off the list.
    for (std::size_t i = 0; i < RigidBody::all().size(); ++i) {
        RigidBody::all()[i]->advance(static_cast<float>(seconds));
    }
}

}  // namespace

Vec3 RigidBody::position() const {
    return object().position();
}

void RigidBody::setPosition(Vec3 position) {
    object().setPosition(position);
}

void RigidBody::addForce(Vec3 force) {
    velocity += force * (clocks::kPhysicsStep / mass);
}

void RigidBody::onEnable() {
    all_.push_back(this);
    touching_ = nullptr;
}

void RigidBody::advance(float seconds) {
    // Time left after the last allowed bounce is dropped, which bounds the work for a ball caught
    // between surfaces.
    for (int bounces = 0; bounces < kMaxBouncesPerAdvance && isActiveAndEnabled(); ++bounces) {
        forgetLeftSurfaces();
        const Flight flight = currentFlight();

        SurfaceCollider* hitSurface = nullptr;
        Touchdown first{.time = seconds};
        for (SurfaceCollider* surface : SurfaceCollider::all()) {
            // The limit shrinks to the earliest hit so far, so another surface replaces it only
            // when met no later.
            if (const auto touchdown = surface->sweep(flight, first.time)) {
                hitSurface = surface;
                first = *touchdown;
            }
        }

        fly(flight, first.time);
        if (!hitSurface) return;
        seconds -= first.time;
        bounce(*hitSurface, first.contact);
    }
}

// A ball that game code has moved touches nothing, so placing it on the ground reports a contact.
void RigidBody::forgetLeftSurfaces() {
    // Exact comparison works because lastPosition_ is read back from the object after each move.
    const bool wasPlaced = position() != lastPosition_;
    const bool takesOff = resting_ && std::abs(velocity.y) > kRestingSpeed;
    if (wasPlaced || takesOff || (touching_ && touching_->gap(position(), radius) > kPartedGap)) touching_ = nullptr;
    if (!touching_) resting_ = false;
}

Flight RigidBody::currentFlight() const {
    // A resting ball flies level without gravity, so it slides along the ground without hitting it
    // again; a vertical speed too small for a take-off is discarded.
    return {.position = position(),
            .velocity = {velocity.x, resting_ ? 0 : velocity.y, velocity.z},
            .acceleration = {0, useGravity && !resting_ ? -kGravity : 0, 0},
            .radius = radius};
}

void RigidBody::fly(const Flight& flight, float seconds) {
    velocity = flight.velocityAt(seconds);
    setPosition(flight.positionAt(seconds));
    lastPosition_ = position();
}

void RigidBody::bounce(SurfaceCollider& surface, const Contact& contact) {
    const bool isFirstTouch = touching_ != &surface;
    const float approach = -glm::dot(velocity, contact.normal);
    const Vec3 sliding = velocity + contact.normal * approach;
    // A ball of bounciness 1 that falls at 5 m/s on ground of 0.65 rebounds at 5 × 0.825 = 4.125
    // m/s. One that already moves away keeps its speed.
    const float rebound = approach > 0 ? approach * surface.restitution(bounciness) : -approach;

    resting_ = surface.canHoldBall() && rebound < kRestingSpeed;
    velocity = sliding * (isFirstTouch ? surface.slidingSpeedKept() : 1) +
               contact.normal * (resting_ ? 0 : std::max(rebound, kLeaningSpeed));
    // Puts the ball exactly on the surface, also out of an overlap. lastPosition_ must follow, or
    // the next flight would take this for a move by game code and forget the contact.
    setPosition(contact.point + contact.normal * radius);
    lastPosition_ = position();
    touching_ = surface;

    // Comes last, so that whatever reacts to the contact finds the ball's state complete and its
    // own changes are not overwritten.
    if (isFirstTouch) World::get().reportContact(surface.object(), contact);
}

void simulatePhysics() {
    static double simulatedUntil = 0;
    static std::uint64_t steps = 0;
    const double now = clocks::gameTime();
    // Multiplying the step count keeps rounding errors from adding up.
    const auto nextBoundary = [] { return static_cast<double>(steps + 1) * clocks::kPhysicsStep; };

    for (; nextBoundary() <= now; ++steps) {
        // With a step of 0.02 s, going from 0.03 to 0.05 flies 0.01 s to the boundary at 0.04,
        // runs the callbacks, and leaves 0.01 s for the call after the loop.
        advanceBodies(nextBoundary() - std::exchange(simulatedUntil, nextBoundary()));
        World::get().runPhysicsSteps();
    }
    advanceBodies(now - std::exchange(simulatedUntil, now));
}

}  // namespace tennis
