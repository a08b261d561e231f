#pragma once

#include "core/store.h"
#include "match/players/ai_player_difficulty.h"

namespace tennis {

// Gives the player of the coming match the speed and power of what they wear.
inline void applyWornItems() {
    const PlayerBonuses bonuses = Store::SetPlayerDifficulty();
    AIPlayerDifficulty::playerAddSpeed = bonuses.playerAddSpeed;
    AIPlayerDifficulty::playerAddForce = bonuses.playerAddForce;
}

}  // namespace tennis
