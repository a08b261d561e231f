#pragma once

#include "engine/scene/component.h"
#include "match/physics/ball_state.h"
#include "match/players/side.h"

namespace tennis {

class TrailRenderer;

// The ball: keeps it inside the world and gives it the spin of the current stroke.
class TennisScript : public Component, public BallState {
public:
    using TennisFlyPattern = tennis::TennisFlyPattern;
    using playerHitMethod = HitMethod;
    using AIplayerHitMethod = HitMethod;

    // km/h above which the trail turns hot.
    static constexpr float speedServeForTrail = 100;
    static constexpr float speedHitForTrail = 95;

    static inline Handle<TrailRenderer> tr;
    static inline float trTime = 0;  // the trail's length in seconds while it is drawn
    static inline HitMethod& playerCurrentHitMethod = playerSide.hitMethod;
    static inline HitMethod& AIplayerCurrentHitMethod = opponentSide.hitMethod;

    static void SetTennisBounce(Vec3 startPosition, Vec3 addForce);
    static void release(Vec3 position, Vec3 velocity);  // shows the ball and lets it fly
    static void putAway();
    static void setTrailEnabled(bool enabled);
    static void setTrailTime(float seconds);

    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;
};

}  // namespace tennis
