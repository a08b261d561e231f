#pragma once

#include "match/players/side.h"

namespace tennis {

// Runs a character to wherever it is sent, at constant velocity. On arriving for a stroke it times the swing against
// the ball and allows the hit. Nobody steers: the touches decide only the stroke.
class Mover : public Component {
public:
    Handle<Object> hand;

    static void runToHit(Side& side, Vec3 start, Vec3 hitPoint, Vec3 tennisVelocity);
    static void runToRecover(Side& side, Vec3 rivalHitPoint, Vec3 start);
    static void setRunToDestination(Side& side, Vec3 start, Vec3 destination);
    static void setWaitTimeAndStart(Side& side);
    static void stop(Side& side);

    // Both take the racket to where the ball will be at the contact.
    static void jumpForServe(Side& side);
    static void jumpForSmash(Side& side);

    static void faceNet(Side& side);
    static void SetPlayerAroundAngle(Side& side);

    Routine PlayReadyToHitAnimation();
    Routine PlayHitAnimation();
    Routine allowHit(float waittime);

    void onCreate() override;
    void onUpdate() override;

protected:
    explicit Mover(Side& side) : side_(side) {}

private:
    void stepRun();
    void stepJump();
    void sliceIfSwipedDown();

    Side& side_;
};

}  // namespace tennis
