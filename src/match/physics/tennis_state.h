/*
 * Keeps the progress of the point and of both serves in static fields that the whole program
 * shares. Each of the three values has a companion holding what it replaced, which lets callers
 * recognise a transition shortly after it happened. Changes should go through the setters, since a
 * direct write leaves the companion stale. Nothing here checks that a transition makes sense; that
 * is up to the caller.
 */
#pragma once

#include <utility>

#include "match/physics/stroke_kinds.h"

namespace tennis {

// Where the current point stands. Every setter keeps the value that it replaces.
class TennisState {
public:
    enum class state {
        TENNIS_STATE_GO_TO_YOUR_POSITION,
        TENNIS_STATE_PLAYER_HAS_NOT_SERVE,
        TENNIS_STATE_PLAYER_IS_SERVING,
        TENNIS_STATE_AIPLAYER_HAS_NOT_SERVE,
        TENNIS_STATE_AIPLAYER_IS_SERVING,
        TENNIS_STATE_PLAYER_HAS_SERVE,
        TENNIS_STATE_AIPLAYER_HAS_SERVE,
        TENNIS_STATE_PLAYER_HAS_THROW,
        TENNIS_STATE_IS_RUNNING_TO_AI,
        TENNIS_STATE_IS_RUNNING_TO_ME,
        TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE,
        TENNIS_STATE_NULL,
        TENNIS_STATE_GAME_OVER,
    };
    // The same type serves both contestants, which is what lets serveStateOf and setServeState
    // handle either one.
    enum class playerServeState {
        SERVE_STATE_NULL,
        SERVE_STATE_IDLE,
        SERVE_STATE_KEEPTHROWPOSE,  // the toss is in the air
        SERVE_STATE_FINISH_SERVE,   // swung at, and not landed yet
        SERVE_STATE_NOT_FAIL,       // landed in the box, and no bounce since
    };
    using AIplayerServeState = playerServeState;
    using enum state;
    using enum playerServeState;
    // Aliases with equal values, so a comparison with either spelling gives the same result.
    static constexpr AIplayerServeState AI_SERVE_STATE_NULL = SERVE_STATE_NULL;
    static constexpr AIplayerServeState AI_SERVE_STATE_IDLE = SERVE_STATE_IDLE;
    static constexpr AIplayerServeState AI_SERVE_STATE_KEEPTHROWPOSE = SERVE_STATE_KEEPTHROWPOSE;
    static constexpr AIplayerServeState AI_SERVE_STATE_FINISH_SERVE = SERVE_STATE_FINISH_SERVE;
    static constexpr AIplayerServeState AI_SERVE_STATE_NOT_FAIL = SERVE_STATE_NOT_FAIL;

    static inline state currentState = TENNIS_STATE_NULL;
    static inline state lastCurrentState = TENNIS_STATE_NULL;
    static inline playerServeState last_serve_state = SERVE_STATE_NULL;
    static inline playerServeState serve_state = SERVE_STATE_NULL;
    static inline AIplayerServeState AI_last_serve_state = AI_SERVE_STATE_NULL;
    static inline AIplayerServeState AI_serve_state = AI_SERVE_STATE_NULL;

    // The history is one step deep. Setting the same state twice makes both fields equal and loses
    // the state before it.
    static void SetCurrentState(state curState) { lastCurrentState = std::exchange(currentState, curState); }
    static void SetPlayerServeState(playerServeState serState) {
        last_serve_state = std::exchange(serve_state, serState);
    }
    static void SetAIPlayerServeState(AIplayerServeState AIserState) {
        AI_last_serve_state = std::exchange(AI_serve_state, AIserState);
    }
    static void resetTennisState() {
        // Both fields are cleared, so isOrJustWas cannot match a state from before the reset. The
        // serve states go through their setters instead, and their last values keep what was
        // current.
        currentState = lastCurrentState = TENNIS_STATE_NULL;
        SetPlayerServeState(SERVE_STATE_NULL);
        SetAIPlayerServeState(AI_SERVE_STATE_NULL);
    }

    // Any contestant other than PLAYER is treated as the opponent.
    static playerServeState serveStateOf(Contestant server) {
        return server == Contestant::PLAYER ? serve_state : AI_serve_state;
    }
    static void setServeState(Contestant server, playerServeState serve) {
        server == Contestant::PLAYER ? SetPlayerServeState(serve) : SetAIPlayerServeState(serve);
    }
    // After a change from RUNNING_TO_AI to RUNNING_TO_ME this is true for both, until the next
    // SetCurrentState drops the older one.
    static bool isOrJustWas(state wanted) { return currentState == wanted || lastCurrentState == wanted; }
};

}  // namespace tennis
