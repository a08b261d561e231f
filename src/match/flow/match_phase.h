#pragma once

#include <utility>

namespace tennis {

// Where the match stands. GameState is the component that moves it on.
struct MatchPhase {
    enum class gameState {
        GAME_START,
        GAME_START_WITT,
        GAME_WAITING_SERVE,  // the walk-on
        GAME_BEGIN_SERVE,
        GAME_RUNNING,
        GAME_PAUSE,
        GAME_RESUME,
        GAME_OVER,  // the point is over
        GAME_BEFORE_FINISH,
        GAME_FINISH,
        GAME_NULL,
    };
    using enum gameState;

    static inline gameState currentGameState = GAME_START;
    static inline gameState lastGameState = GAME_NULL;

    static void SetGameState(gameState state) { lastGameState = std::exchange(currentGameState, state); }
};

}  // namespace tennis
