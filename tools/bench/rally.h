#pragma once

#include <nlohmann/json_fwd.hpp>

#include "drive/scripted_player.h"

namespace tennis {

struct RallyOptions {
    int tournament = 0;  // only its court matters
    int opponent = 15;
    ScriptedPlayer::Skill skill = ScriptedPlayer::kGood;
    int points = 1000;
    std::uint64_t seed = 1;
};

// Has the scripted player play that many points in the real match scene, undrawn, and sums them up.
nlohmann::ordered_json measureRallies(const RallyOptions& options);

}  // namespace tennis
