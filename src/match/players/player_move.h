/*
 * Gives the shared running and jumping logic the player's side and names. The references alias
 * fields of playerSide, so they hold no state of their own, and each method passes its arguments
 * on to Mover.
 */
#pragma once

#include "match/players/mover.h"

namespace tennis {

class PlayerMove : public Mover {
public:
    using PlayerMoveState = MoveState;
    using PlayerRunMode = RunMode;

    static constexpr const RPsituate& playerSituate = kPlayerTuning.situate;
    static constexpr float serveAngle = kPlayerTuning.serveAngle;
    static inline float& runSpeed = playerSide.runSpeed;
    static inline float& runBackSpeed = playerSide.runBackSpeed;
    static inline Vec3& PlayerRunToDestination = playerSide.run.destination;
    static inline MoveState& playerCurrentMoveState = playerSide.run.state;
    // Replaces playerCurrentMoveState once BEFORE_MOVE is over.
    static inline MoveState& savePlayerCurrentMoveState = playerSide.run.savedState;
    static inline RunMode& playerCurrentRunMode = playerSide.run.mode;
    static inline Handle<Object>& objectTennis_player = playerSide.handBall;
    static inline Handle<Object>& staticTransform = playerSide.body;

    PlayerMove() : Mover(playerSide) {}

    static void NewRunToTheBestPlaceToHitTennis(Vec3 startPosition, Vec3 desPosition, Vec3 tennisVelocity) {
        runToHit(playerSide, startPosition, desPosition, tennisVelocity);
    }
    // Here the start comes second, whereas NewRunToTheBestPlaceToHitTennis takes it first. Both
    // are Vec3, so a swap would compile.
    static void RunToResetPosition(Vec3 AIBestHitPosition, Vec3 srcPosition) {
        runToRecover(playerSide, AIBestHitPosition, srcPosition);
    }
    static void LetPlayerReachTennisWhenServe() { jumpForServe(playerSide); }
    static void LetPlayerReachTennisWhenHitHighPressure() { jumpForSmash(playerSide); }
    static void stopMove() { stop(playerSide); }
    static void ResetPlayerAngle() { faceNet(playerSide); }
    // Needs an instance, unlike the methods above, because allowHit is not static.
    Routine LetPlayerHitTennis(float waittime) { return allowHit(waittime); }
};

}  // namespace tennis
