/*
 * Answers with one JSON object that describes the scene, the clock, the screen and the match. The
 * helpers each build one part from the game's global state or the screen view, and reportState()
 * joins them. The driver is needed for the sounds alone, and taking them uses them up, so two
 * reports in a row do not repeat the same sounds.
 */
#include "drive/state_report.h"

#include <nlohmann/json.hpp>

#include "core/game_data.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "match/flow/game_control.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_rule.h"
#include "match/flow/match_phase.h"

namespace tennis {
namespace {

using Json = nlohmann::ordered_json;

// In the order of their enumerations.
constexpr std::array kMatchStates{"GAME_START",         "GAME_START_WITT", "GAME_WAITING_SERVE", "GAME_BEGIN_SERVE",
                                  "GAME_RUNNING",       "GAME_PAUSE",      "GAME_RESUME",        "GAME_OVER",
                                  "GAME_BEFORE_FINISH", "GAME_FINISH",     "GAME_NULL"};
// reportMatch() uses the state's numeric value as the index here, so a state added to the
// enumeration or moved in it needs the same change at the same place in this list.
constexpr std::array kRallyStates{"TENNIS_STATE_GO_TO_YOUR_POSITION",
                                  "TENNIS_STATE_PLAYER_HAS_NOT_SERVE",
                                  "TENNIS_STATE_PLAYER_IS_SERVING",
                                  "TENNIS_STATE_AIPLAYER_HAS_NOT_SERVE",
                                  "TENNIS_STATE_AIPLAYER_IS_SERVING",
                                  "TENNIS_STATE_PLAYER_HAS_SERVE",
                                  "TENNIS_STATE_AIPLAYER_HAS_SERVE",
                                  "TENNIS_STATE_PLAYER_HAS_THROW",
                                  "TENNIS_STATE_IS_RUNNING_TO_AI",
                                  "TENNIS_STATE_IS_RUNNING_TO_ME",
                                  "TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE",
                                  "TENNIS_STATE_NULL",
                                  "TENNIS_STATE_GAME_OVER"};
constexpr std::array kGameModes{"WT_1000", "GRAND_SLIM", "QUICK_PLAYER", "TRANNING"};
constexpr std::array kContestants{"PLAYER", "AI_PLAYER"};

// To the millimetre or millisecond, so that a float's noise does not show.
double rounded(double value) {
    // 1.23456 becomes 1234.56, then 1235, then 1.235.
    return std::round(value * 1000) / 1000;
}

Json reportTexts() {
    Json texts = Json::array();
    for (const VisibleText& label : visibleTexts()) {
        // Only the words are reported; the label's rectangle is dropped.
        texts.push_back(label.text);
    }
    return texts;
}

Json reportButtons() {
    Json buttons = Json::array();
    for (const auto& [name, rect, enabled] : visibleButtons()) {
        // Left, bottom, width and height, each rounded by itself to a whole pixel: a left edge of
        // 10.4 becomes 10.
        const Json pixels{std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)};
        buttons.push_back({{"name", name}, {"rect", pixels}, {"enabled", enabled}});
    }
    return buttons;
}

Json reportVector(Vec3 vector) {
    // Three bare numbers in braces make a JSON array, in the order x, y, z.
    return {rounded(vector.x), rounded(vector.y), rounded(vector.z)};
}

// The characters arrive in the scene's first tick.
Json reportSide(const Side& side) {
    return {{"position", reportVector(side.body ? side.position() : Vec3(0))},
            {"destination", reportVector(side.run.destination)}};
}

Json reportMatch() {
    // Without a ball there is no match to describe; null keeps the field in the report, and the
    // position and velocity below can rely on the ball.
    if (!GameControl::Tennis) return nullptr;
    // The pointer to member chooses which count to read from both tallies, the player's first: 2
    // points against 1 give [2, 1].
    const auto both = [](int Tally::*count) { return Json{GameInning::player.*count, GameInning::opponent.*count}; };
    return {
        {"state", kMatchStates[static_cast<std::size_t>(MatchPhase::currentGameState)]},
        {"rally", kRallyStates[static_cast<std::size_t>(TennisState::currentState)]},
        {"mode", kGameModes[static_cast<std::size_t>(GameRule::currentGameMode)]},
        {"server", kContestants[static_cast<std::size_t>(GameRule::serve_player)]},
        {"points", both(&Tally::points)},
        {"games", both(&Tally::games)},
        {"sets", both(&Tally::sets)},
        {"ball",
         {{"position", reportVector(GameControl::Tennis->position())},
          {"velocity", reportVector(GameControl::Tennis->velocity)}}},
        {"player", reportSide(playerSide)},
        {"opponent", reportSide(opponentSide)},
    };
}

}  // namespace

Json reportState(Driver& driver) {
    // The ordered JSON type keeps the fields in the order written here.
    return {
        {"scene", activeSceneName()},
        {"realTime", rounded(clocks::realTime())},
        {"timeScale", rounded(clocks::timeScale())},
        {"coins", settings::getInt(GameData::PLAYER_SUM_COIN_NAME, GameData::kStartingCoins)},
        {"texts", reportTexts()},
        {"buttons", reportButtons()},
        {"sounds", driver.takeSounds()},
        {"ads", showingAds()},
        {"match", reportMatch()},
    };
}

}  // namespace tennis
