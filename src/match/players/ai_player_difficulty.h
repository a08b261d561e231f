#pragma once

#include <array>

#include "match/physics/out_rate.h"
#include "match/players/bag.h"
#include "match/players/side.h"

namespace tennis {

// Every decision of the opponent except where it runs, and the tuning of both sides for the screen in use.
class AIPlayerDifficulty {
public:
    // From the player's worn items.
    static inline float playerAddSpeed = 0;
    static inline float playerAddForce = 0;

    static inline int AIDifficulty = 5;  // 1 to 10, the hardest
    static inline float& runSpeed = opponentSide.runSpeed;
    static constexpr float runLeftOrRightSpeed = Side::runLeftOrRightSpeed;
    static inline float& runBackSpeed = opponentSide.runBackSpeed;
    static inline float& actionTime = opponentSide.actionTime;
    static inline float netAttackDegree = 0;  // a poor net player opens the racket this much further for a block

    // A small screen leaves less room for a swipe and less time to see the ball.
    static inline bool hasInit = false;
    static inline float runspeedAdd = 0;
    static inline float racketSubNotServeDegreeAdd = 0;
    static inline float racketSubServeDegreeAdd = 0;
    static inline float serveSpeedAddForAI = 0;
    static inline float hitTennisLengthAdd = 0;
    static inline float zhengPaiFingerLengthAdd = 0;
    static inline float TopspinFingerLengthAdd = 0;
    static inline float BackspinFingerLengthAdd = 0;
    static inline float zhengPaiServeFingerLengthAdd = 0;
    static inline float backspinServeFingerLengthAdd = 0;

    // The opponent's current runs of good strokes and of errors.
    static inline int notOutContinueCount_sum = 0;
    static inline int outContinueCount_sum = 0;

    static void InitAICapacity();
    static void ChangeTheDifficultyDepandOnPhone();

    // These refill the bags.
    static void SetHitMethodParameter();
    static void SetHitSideParameter();
    static void SetAIplayerPassNetHighDifficulity();
    static void ResetServeParameter();

    static TennisFlyPattern GetAIPlayerHitMethod(Vec3 tennisSpeed);
    static int GetAIplayerPassNetHighDifficulity();  // 1 skims the net, 9 is safely above it
    static Vec3 GetAIPlayerLandPositionDepandHitMethod(TennisFlyPattern hitMethod, Vec3 tennisVelocity);

    static TennisFlyPattern GetAIServeHitMethod();
    static bool GetAIServeOutOrNot();
    static Vec3 GetAIPlayerServePlace();

private:
    static constexpr float netAttackSumDegree = 1.5f;
    static constexpr int sumLandAreaDifficulty = 4;  // depth bands

    // The chances of an error: after a long rally, on a return of serve, and by the incoming ball's speed in m/s.
    static constexpr float p_theoratical_sum = 0.1f;
    static constexpr float p_theoratical_serve = 0.1f;
    static constexpr float p_theoratical_43 = 1;
    static constexpr float p_theoratical_40 = 0.6f;
    static constexpr float p_theoratical_35 = 0.3f;
    static constexpr float p_theoratical_30 = 0.15f;
    static constexpr float p_theoratical_27 = 0.12f;
    static constexpr float p_theoratical_25 = 0.08f;
    static constexpr float p_theoratical_20 = 0.07f;
    static constexpr float p_theoratical_0 = 0.05f;

    struct SpeedBand {
        float above;  // m/s of the incoming ball
        OutRate rate;
    };

    static bool decideRallyOut(float ballSpeed);
    static bool longRallyForcesOut();
    static bool passesStreakLimit();
    static Vec2 chooseTarget(TennisFlyPattern hitMethod, Vec3 tennisVelocity);
    static int chooseDepthBand();

    // This opponent's rows of the tables.
    static inline Row AI_serveOutOrNot{};
    static inline Row AI_serveTempMethod1{};
    static inline Row AI_serveTempMethod2{};
    static inline Row AI_NetAttack{};
    static inline Row AI_NetHighStage_Forehand{};
    static inline Row AI_NetHighStage_Backhand{};
    static inline int currentForehandNum = 0;
    static inline int currentBackhandNum = 0;

    static inline Bag currentHitMethodArray;
    static inline Bag whichSideCurrent;
    static inline Bag netHighStageCurrent_forehand;
    static inline Bag netHighStageCurrent_backhand;
    static inline Bag serveTempMethod1;
    static inline Bag serveTempMethod2;
    static inline Bag serveOutOrNotTemp1;
    static inline Bag serveOutOrNotTemp2;

    // The record of errors lasts for the whole run.
    static inline OutRate serveReturnOuts_{p_theoratical_serve};
    static inline std::array<SpeedBand, 8> rallyOuts_{{
        {43, {p_theoratical_43}},
        {40, {p_theoratical_40}},
        {35, {p_theoratical_35}},
        {30, {p_theoratical_30}},
        {27, {p_theoratical_27}},
        {25, {p_theoratical_25}},
        {20, {p_theoratical_20}},
        {0, {p_theoratical_0}},
    }};
    static inline int outCount_sum = 0;
    static inline int hitCount_sum = 0;
    static inline bool lastOutState = false;
    static inline int continueOutTime = 0;  // planned serve faults in a row
};

}  // namespace tennis
