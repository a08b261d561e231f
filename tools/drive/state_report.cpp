#include "drive/state_report.h"

#include <nlohmann/json.hpp>

#include "core/game_data.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"

namespace tennis {
namespace {

using Json = nlohmann::ordered_json;

// To the millimetre or millisecond, so that a float's noise does not show.
double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

Json reportTexts() {
    Json texts = Json::array();
    for (const VisibleText& label : visibleTexts()) {
        texts.push_back(label.text);
    }
    return texts;
}

Json reportButtons() {
    Json buttons = Json::array();
    for (const auto& [name, rect, enabled] : visibleButtons()) {
        const Json pixels{std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)};
        buttons.push_back({{"name", name}, {"rect", pixels}, {"enabled", enabled}});
    }
    return buttons;
}

}  // namespace

Json reportState(Driver& driver) {
    return {
        {"scene", activeSceneName()},
        {"realTime", rounded(clocks::realTime())},
        {"timeScale", rounded(clocks::timeScale())},
        {"coins", settings::getInt(GameData::PLAYER_SUM_COIN_NAME, GameData::kStartingCoins)},
        {"texts", reportTexts()},
        {"buttons", reportButtons()},
        {"sounds", driver.takeSounds()},
        {"ads", showingAds()},
        {"match", nullptr},
    };
}

}  // namespace tennis
