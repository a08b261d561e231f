#include "screens/match/ui_playing_controller.h"

#include "core/game_data.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_rule.h"
#include "match/flow/match_phase.h"
#include "match/players/ai_player_info.h"
#include "screens/match/tour_match_save.h"
#include "screens/match/tour_stage.h"
#include "screens/match/tranning_ani.h"
#include "screens/match/ui_game_over_ui_creator.h"
#include "screens/match/ui_playing_creator.h"
#include "screens/match/ui_tranning_creator.h"
#include "screens/menus/draw_rules.h"

namespace tennis {
namespace {

bool hasNotScored(const Tally& side) {
    return side.sets == 0 && side.points == 0 && side.games == GameRule::startingGames();
}

}  // namespace

std::string_view UI_Playing_Controller::opponentName() {
    return AIPlayerInfo::nameOf(GameData::readIsBoyPlaying(), opponent_);
}

void UI_Playing_Controller::onCreate() {
    instance = this;
    plugIn();
    opponent_ = GameData::readCurrentAINumber();
    currentGameOverMode = ShowGameOverMode::NULL_;
}

void UI_Playing_Controller::onStart() {
    object().setTreeActive(false);
    object().setActive(true);
    if (GameRule::isTraining()) {
        uiPlaying->Hide();
        uiTrainningCtrl->Show(*this);
    } else {
        uiTrainningCtrl->Hide();
        uiPlaying->Show(*this);
    }
}

void UI_Playing_Controller::ShowGameOver() {
    object().setActive(true);
    uiGameOver->Show();
}

void UI_Playing_Controller::settleTourMatch() {
    forgetSavedTourMatch();
    if (GameRule::shouldShowGameOver) {
        GameData::addPlayerCoins(TourStage::prizeReached());
    } else {
        // The tour information finds this draw saved, so it does not move it on again.
        draw_rules::prepareRound();
        draw_rules::saveComingMatch();
    }
    GameData::Save();
}

void UI_Playing_Controller::destroyScreens() {
    uiPlaying->DestroyObject();
    uiGameOver->DestroyObject();
    Tranning_Ani::AniInstance = nullptr;
    instance = nullptr;
}

void UI_Playing_Controller::SaveWorldTour() {
    if (hasNotScored(GameInning::player) && hasNotScored(GameInning::opponent)) draw_rules::redrawOpponent();
    storeTourMatch();
}

void UI_Playing_Controller::onApplicationPause(bool /*paused*/) {
    const settings::Transaction asOne;  // so the flush comes last, whichever way this ends
    GameData::Save();
    // Until the match is set up, the score is still that of the one before.
    if (MatchPhase::currentGameState == MatchPhase::GAME_START) return;

    // The application may never come back, so the result opens without waiting for the celebration.
    if (isMatchDecided()) return ShowGameOver();

    const bool trainsForTour = GameRule::isTraining() && GameRule::isTour(GameRule::lastGameMode);
    if (!GameRule::isTour() && !trainsForTour) return;
    GameData::saveWorldTourSaveState(GameData::readWorldTourMode(),
                                     trainsForTour ? tour_save::kDraw : tour_save::kMatch);
    SaveWorldTour();
}

}  // namespace tennis
