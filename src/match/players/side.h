#pragma once

#include <array>

#include "engine/scene/object.h"
#include "match/physics/stroke_kinds.h"
#include "match/physics/tennis_space.h"
#include "match/players/animation_state.h"
#include "match/players/racket_offsets.h"

namespace tennis {

class ClipControl;
class Mover;

// Where things lie on one half of the court, from the back fence to the net.
struct HalfCourt {
    float tooLongZ;  // a ball that lands beyond it is left alone
    float runToBottomZ;
    float bottomZ;  // where a character returns to from there
    float baselineZ;
    float afterLandZ;
    float afterLandOrVolleyZ1;
    float afterLandOrVolleyZ2;
    float volleyZ;
    Vec3 closeNetPosition;
    float closetPosition;  // no stroke is played and no run ends nearer the net
};

// Everything in which the two characters differ for good.
struct SideTuning {
    Contestant who;
    float towardsNet;  // the sign of z when running forward
    HalfCourt half;
    RPsituate situate;
    float resetAngle;  // facing when standing, in degrees
    float serveAngle;
    float runToNetAddspeed;  // m/s
    float arrivedWithin;     // metres; a shorter run is not worth starting
    float sideRunMaxDepth;   // metres
};

inline constexpr SideTuning kPlayerTuning{
    .who = Contestant::PLAYER,
    .towardsNet = -1,
    .half = {.tooLongZ = 27.10065f,
             .runToBottomZ = TennisSpace::playerRunToBottomZ,
             .bottomZ = TennisSpace::PlayerBottomPosition.z,
             .baselineZ = TennisSpace::middleBottom.z,
             .afterLandZ = TennisSpace::playerAfterLandZ,
             .afterLandOrVolleyZ1 = TennisSpace::playerAfterLandOrVolleyZ1,
             .afterLandOrVolleyZ2 = TennisSpace::playerAfterLandOrVolleyZ2,
             .volleyZ = TennisSpace::playerVolleyZ,
             .closeNetPosition = TennisSpace::PlayerCloseNetPosition,
             .closetPosition = TennisSpace::closetHitZPosition_player},
    .situate = kPlayerRacketOffsets,
    .resetAngle = 180,
    .serveAngle = 195,
    .runToNetAddspeed = 0.6f,
    .arrivedWithin = 0.4f,
    .sideRunMaxDepth = 0.3f,
};

inline constexpr SideTuning kOpponentTuning{
    .who = Contestant::AI_PLAYER,
    .towardsNet = 1,
    .half = {.tooLongZ = 0.453664f,
             .runToBottomZ = TennisSpace::AIRunToBottomZ,
             .bottomZ = TennisSpace::AIPlayerBottomPosition.z,
             .baselineZ = TennisSpace::middleTop.z,
             .afterLandZ = TennisSpace::AIplayerAfterLandZ,
             .afterLandOrVolleyZ1 = TennisSpace::AIplayerAfterLandOrVolleyZ1,
             .afterLandOrVolleyZ2 = TennisSpace::AIplayerAfterLandOrVolleyZ2,
             .volleyZ = TennisSpace::AIplayerVolleyZ,
             .closeNetPosition = TennisSpace::AIPlayerCloseNetPosition,
             .closetPosition = TennisSpace::closetHitZPosition_AIplayer},
    .situate = kOpponentRacketOffsets,
    .resetAngle = 0,
    .serveAngle = 20,
    .runToNetAddspeed = 0.4f,
    .arrivedWithin = 0.3f,
    .sideRunMaxDepth = 0.2f,
};

struct Run {
    RunMode mode = RunMode::NULL_;
    MoveState state = MoveState::NOT_MOVE;
    MoveState savedState = MoveState::NOT_MOVE;  // takes over after BEFORE_MOVE
    Vec3 destination{0};                         // on the ground; zero once the character has been stopped
    Vec3 TennisReachPosition{0};                 // the hit point that the destination stands beside
    Vec3 realVelocity{0};
    float runtime = 0;
    float allRuntime = 0;
    float aroundAngle = 0;    // degrees away from facing the net
    float waitTimeConst = 0;  // seconds until the ball reaches the destination's z
};

struct Jump {
    Vec3 jumpVelocity{0};
    Vec3 loadVelocity{0};  // on the way down
    float jumpTime = 0;
    float loadTime = 0;
    float reachRunTime = 0;
};

// One of the two characters, as plain state. Logic that is the same for both takes a Side; the classes of each
// character refer to these fields by their own names.
struct Side {
    static constexpr float srcRunSpeed = 4.8f;  // m/s, like the speeds below
    static constexpr float runLeftOrRightSpeed = 3.5f;
    static constexpr float highPressureAddspeed = 0.8f;
    static constexpr float velloyAddspeed = 0.3f;
    // With more seconds than this to spare, a ground stroke is played with both hands.
    static constexpr float useDoubleLeftHandsTime = 0.35f;
    static constexpr float useDoubleRightHandsTime = 0.35f;

    const SideTuning& tuning;

    Handle<Object> body;
    Handle<Object> hand;
    Handle<Object> handBall;  // stands in for the real ball until the toss
    Handle<Mover> mover;
    Handle<ClipControl> clipControl;

    AnimationState animation = AnimationState::STATE_NULL;  // the one last asked for
    bool animationTrigger = true;                           // while false, every request shows the idle clip

    float runSpeed = srcRunSpeed;
    float runBackSpeed = 4;
    float actionTime = 0;  // seconds from arriving until a ground stroke or block is allowed
    Run run;
    Jump jump;

    HitMethod hitMethod = HitMethod::NULL_;
    StandArea standArea = StandArea::BOTTOM_USE_AFTER_LAND;
    TennisFlyPattern strokeKind{};  // the player's last stroke; the opponent's next, from when it is chosen
    float reach = 0;                // metres along the court
    bool canHit = false;
    bool ballHasBounced = false;  // on this half, since it was last struck towards it

    bool isPlayer() const { return tuning.who == Contestant::PLAYER; }
    Vec3 position() const { return body->position(); }

    // Both are positive for what lies that way as this side sees the court.
    float behind(float z, float line) const { return (line - z) * tuning.towardsNet; }
    float leftOf(float x, float line) const { return (line - x) * tuning.towardsNet; }

    // After a slice or a volley a character in mid-court goes on to the net.
    bool followsStrokeToNet() const {
        return strokeKind == TennisFlyPattern::HIT_BACKSPIN || hitMethod == HitMethod::VOLLEY;
    }
};

inline Side playerSide{.tuning = kPlayerTuning};
inline Side opponentSide{.tuning = kOpponentTuning, .reach = 0.9f};

inline constexpr std::array kBothSides{&playerSide, &opponentSide};

inline Side& sideOf(Contestant who) {
    return who == Contestant::PLAYER ? playerSide : opponentSide;
}

}  // namespace tennis
