#pragma once

#include <algorithm>

#include "core/game_data.h"
#include "engine/base/clock.h"
#include "match/flow/game_control.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_logic.h"
#include "match/flow/game_rule.h"
#include "match/flow/match_phase.h"
#include "match/physics/bounce_state.h"
#include "match/physics/tennis_script.h"
#include "match/physics/tennis_state.h"
#include "match/players/clip_control.h"
#include "match/players/side.h"
#include "support/game_test.h"

namespace tennis {

MATCHER_P2(IsNear, expected, metres, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) <= metres;
}

// The match scene at 1280 by 720, where an inch is 160 pixels. By default the player serves first on a hard court.
class MatchTest : public GameTest {
protected:
    static constexpr Vec2 kThumb{640, 300};
    static constexpr int kGrass = 7;  // tournaments
    static constexpr int kClay = 3;

    MatchTest() {
        options.adFree = true;
        options.firstScene = "hardcourt";
    }

    // Skips the walk-on and stops at the first serve.
    void startMatch(std::function<void()> prepare = {}) {
        launch([prepare] {
            GameData::Init();
            if (prepare) prepare();
        });
        runUntil([] { return MatchPhase::currentGameState == MatchPhase::GAME_WAITING_SERVE; }, "the walk-on");
        driver->tapAt(kThumb);
        runUntil([] { return Gesture::inputEnable; }, "the first serve");
    }

    void startReceiving() {
        startMatch([] { GameData::saveFirstServePlayer(kOff); });
    }

    void waitForRally(TennisState::state state, double realSeconds = 20) {
        runUntil([state] { return TennisState::currentState == state; }, "a state of the rally", realSeconds);
    }

    void waitForPoint() {
        runUntil([before = pointsPlayed()] { return pointsPlayed() > before; }, "the end of the point", 120);
    }

    void toss() {
        waitForRally(TennisState::TENNIS_STATE_PLAYER_HAS_NOT_SERVE);
        driver->tapAt(kThumb);
        runUntil([] { return TennisState::serve_state == TennisState::SERVE_STATE_KEEPTHROWPOSE; }, "the toss");
    }

    // Twelve ticks after the toss the racket meets the ball near its top.
    void serve(Vec2 swipe, int ticksAfterToss = 12) {
        toss();
        driver->tick(ticksAfterToss);
        drag(kThumb, kThumb + swipe, 5);
        waitForRally(TennisState::TENNIS_STATE_PLAYER_HAS_SERVE);
    }

    // Replaces the flight of the ball, as if `striker` had just hit it flat and nobody had reacted.
    static void sendBall(Contestant striker, Vec3 position, Vec3 velocity) {
        TennisScript::release(position, velocity);
        TennisScript::SetCurrentHitMethod(TennisFlyPattern::HIT_ZHENGPAI);
        BounceState::collisionEnbale = true;
        const bool toPlayer = striker == Contestant::AI_PLAYER;
        TennisState::SetCurrentState(toPlayer ? TennisState::TENNIS_STATE_IS_RUNNING_TO_ME
                                              : TennisState::TENNIS_STATE_IS_RUNNING_TO_AI);
        toPlayer ? GameControl::SetTennisIsRunningToPlayer() : GameControl::SetTennisIsRunningToAIPlayer();
    }

    // The server stops bouncing the ball, so that a test can use it.
    void startWithFreeBall() {
        startMatch();
        ClipControl::stopAllOf(playerSide);
    }

    bool heard(std::string_view sound) { return std::ranges::count(driver->takeSounds(), sound) > 0; }

    static RigidBody& ball() { return *GameControl::Tennis; }
    static int pointsPlayed() { return GameInning::TotalPointWon_player + GameInning::TotalPointWon_AI; }
};

}  // namespace tennis
