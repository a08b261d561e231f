/*
 * Presents the shared movement code under opponent-specific names. The static references are
 * aliases into opponentSide, so writing through one changes the state that Mover itself reads, and
 * the static functions pass that same side on.
 */
#pragma once

#include "match/players/mover.h"

namespace tennis {

class AIPlayerMove : public Mover {
public:
    using AIPlayerMoveState = MoveState;
    using AIPlayerRunMode = RunMode;

    static constexpr const RPsituate& AIplayerSituate = kOpponentTuning.situate;
    static constexpr float serveAngle = kOpponentTuning.serveAngle;
    // Refers to strokeKind, the kind of spin, and not to the side's separate hitMethod.
    static inline TennisFlyPattern& AIplayerHitMethod = opponentSide.strokeKind;
    static inline Vec3& AIPlayerRunToDestination = opponentSide.run.destination;
    static inline MoveState& AIplayerCurrentMoveState = opponentSide.run.state;
    static inline MoveState& saveAIplayerCurrentMoveState = opponentSide.run.savedState;
    static inline RunMode& AIplayerCurrentRunMode = opponentSide.run.mode;
    static inline Handle<Object>& objectTennis_AI = opponentSide.handBall;
    static inline Handle<Object>& staticTransform = opponentSide.body;

    AIPlayerMove() : Mover(opponentSide) {}

    static void NewRunToTheBestPlaceToHitTennis(Vec3 startPosition, Vec3 desPosition, Vec3 tennisVelocity) {
        runToHit(opponentSide, startPosition, desPosition, tennisVelocity);
    }
    static void RunToResetPosition(Vec3 playerBestHitPosition, Vec3 srcPosition) {
        runToRecover(opponentSide, playerBestHitPosition, srcPosition);
    }
    static void LetPlayerReachTennisWhenServe() { jumpForServe(opponentSide); }
    static void LetAIPlayerReachTennisWhenHitHighPressure() { jumpForSmash(opponentSide); }
    static void stopMove() { stop(opponentSide); }
    static void ResetPlayerAngle() { faceNet(opponentSide); }
    // Not static, unlike the calls above, because allowHit is a routine of this component. It sits
    // out waittime only when the side's hitMethod is AFTER_LAND or BLOCK.
    Routine LetAIHitTennis(float waittime) { return allowHit(waittime); }
};

}  // namespace tennis
