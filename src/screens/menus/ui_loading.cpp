#include "screens/menus/ui_loading.h"

#include "ads/placement/keep_single.h"
#include "core/game_data.h"
#include "engine/scene/scene.h"
#include "match/flow/game_rule.h"
#include "match/flow/game_state.h"
#include "screens/menus/draw_rules.h"
#include "screens/menus/ui_game_loading.h"

namespace tennis {
namespace {

// On the way back to the menus the round counter has moved on but the draw has not, so that is never the case.
bool isTourMatchComing() {
    if (NextScene::currentLoadScene != NextScene::LoadScene::hardcourt) return false;
    return GameRule::isTour(GameRule::isTraining() ? GameRule::lastGameMode : GameRule::currentGameMode);
}

}  // namespace

void UI_Loading::onStart() {
    object().setActive(true);
    KeepSingle::isMatchOnItsWay = currentLoadScene == LoadScene::hardcourt;
    startRoutine(leaveAfterWait());
}

void UI_Loading::onUpdate() {
    if (!_leaving) updateOverlay(true);
}

Routine UI_Loading::leaveAfterWait() {
    co_await RealSeconds{UI_GameLoading::ShowSeconds() > 0 ? minShowSeconds : 0};
    _leaving = true;
    closeOverlay();
    if (currentLoadScene == LoadScene::mainMenu) {
        loadScene("main_start_UI");
        co_return;
    }
    if (!GameData::readHasTranning()) GameRule::SaveGameMode(GameRule::TRANNING);
    GameState::SetGameState(GameState::GAME_START);
    loadScene("hardcourt");
}

void UI_Loading::onApplicationPause(bool /*paused*/) {
    if (isTourMatchComing()) SaveCurrentMatchInfo();
    GameData::Save();
}

void UI_Loading::SaveCurrentMatchInfo() {
    draw_rules::saveComingMatch();
}

}  // namespace tennis
