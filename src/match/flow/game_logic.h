#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "match/flow/gesture.h"
#include "match/players/side.h"

namespace tennis {

// Turns touches into tennis: places the characters, tosses the ball and plays the strokes of both sides.
// A stroke is one force that acts for one physics step, whose length is the `deltaTime` of the routines below.
class GameLogic : public Component, public Gesture {
public:
    // Seconds that the receiver takes to react.
    static constexpr float serveActiveTime = 0.14f;
    static constexpr float hitTennisActiveTime = 0.16f;

    static constexpr float AI_largestZSpeed = 35;     // m/s
    static constexpr float kPlayerTossDelay = 0.54f;  // seconds into the clip
    static constexpr float kOpponentTossDelay = 0.7f;
    static constexpr Vec3 Player_serveUpVelocity{0, 5, 0};
    static constexpr Vec3 AI_serveUpVelocity{0.5f, 5.5f, 0};

    static inline float hitLengthForServe = 0.1f;
    static inline float hitLengthNotServe = 0.7f;
    static inline float& hitLength = playerSide.reach;
    static inline float& AI_hitLength = opponentSide.reach;
    static inline bool& canPlayerHitTennis = playerSide.canHit;
    static inline bool& canAIHitTennis = opponentSide.canHit;
    static inline Handle<Object>& player = playerSide.body;
    static inline Handle<Object>& AIplayer = opponentSide.body;
    static inline Handle<Object>& playerHandTransform = playerSide.hand;
    static inline Handle<Object>& AIplayerHandTransform = opponentSide.hand;

    // Of the ball's trail.
    MaterialPtr lowSpeedMaterial;
    MaterialPtr highSpeedMaterial;

    static Routine LetAIAndPlayerGoToTherePlace();
    static void standAtServePositions();
    static void InitializeTennis();
    static Routine Player_startThrowTennis(float time);
    static Routine AI_startThrowTennis(float time);
    void SetTennisTrailRenderer(Vec3 tennisVelocity, bool isHit, bool isAI);

    Routine Player_startHitTennis(float deltaTime);
    Routine Player_JustGiveTheTennisForceLetItFly(float deltaTime);
    void Player_ServeAndHitTennisDoTheSameThing(float deltaTime, bool IsHit);
    Routine WaitAIActionTime(Vec3 hitBestPositin, Vec3 lastVelocity, bool isHit);
    static Routine Player_WaitFinishHitAnimation(Vec3 AIBestHitPlace);

    Routine AI_startHitTennis(float time, float deltaTime);
    Routine AI_DoHitTennisToPlayer(float deltaTime);
    static void AI_ServeAndHitTennisDoTheSameThing();
    Routine WaitPlayerActionTime(Vec3 hitBestPositin, Vec3 lastVelocity, bool isHit);
    static Routine AI_WaitFinishHitAnimation(Vec3 playerBestHitPosition);

    void onStart() override;
    void onUpdate() override;

private:
    static float reactionTime(const Side& striker, bool isHit);
    static Routine recoverAfterSwing(Side& striker, Vec3 rivalHitPoint);

    void stepRally();
    void stepPlayerServe();
    void stepOpponentServe();
    void playOpponentStroke(float deltaTime);
    bool playerMayStrike() const;

    float lastBallZ_ = 0;
};

}  // namespace tennis
