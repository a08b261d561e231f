#pragma once

#include "engine/scene/component.h"
#include "match/physics/bounce_state.h"
#include "match/players/side.h"

namespace tennis {

// The umpire and the surface. At every bounce it either ends the point or the serve, or brakes the ball and plays on.
class GroundCollisionPlane001 : public Component, public BounceState {
public:
    static inline bool& CollisionPlayerSide = playerSide.ballHasBounced;
    static inline bool& CollisionAIPlayerSide = opponentSide.ballHasBounced;

    // The landing mark's Euler angles and height on each half.
    static constexpr Vec3 tempShadowAIRotation{-55.56995f, 2.97966f, 2.884201f};
    static constexpr Vec3 tempShadowPlayRotation{273.936f, 25.35095f, 340.0439f};
    static constexpr float tempShadowAI_y = 0.07999155f;
    static constexpr float tempShadowPlayer_y = 0.0129962f;

    Handle<Object> tempShadow;

    // Each judges collisionPoint, and answers true when the point or the serve ends there.
    bool ifShouldRestartServe();
    static bool TennisIsLandOneSideTwoTimes();
    bool ifServeFail();
    static bool TennisIsNotLandOppositeSide();
    static bool isTennisOut();

    static Routine delayServeFailReserve(float time);
    Routine DestroyTempShadow(float time);

    void onStart() override;
    void onContact(const Contact& contact) override;

private:
    bool judgeServe(Contestant server);
    void showLandingMark();
};

}  // namespace tennis
