#include "screens/match/ui_playing_controller.h"

#include <utility>

#include "core/game_data.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_rule.h"
#include "match/flow/match_phase.h"
#include "match/players/ai_player_info.h"
#include "screens/match/quick_play_game_over.h"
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
    inPlay_ = false;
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

// Paid with the last point, because the panel opens only after the celebration, and a kill may come first.
void UI_Playing_Controller::settleMatch() {
    if (GameRule::isTour()) return settleTourMatch();
    if (const auto coins = QuickPlayGameOver::award()) GameData::addPlayerCoins(*coins);
}

void UI_Playing_Controller::settleTourMatch() {
    forgetSavedTourMatch();
    if (GameRule::shouldShowGameOver) {
        GameData::addPlayerCoins(TourStage::prizeReached());
    } else {
        // Kept, so that a kill before the next round's first serve does not lose this one, and so that the tour
        // information finds the draw and does not move it on again.
        draw_rules::prepareRound();
        draw_rules::keepComingMatch();
    }
    GameData::Save();
}

void UI_Playing_Controller::serveBegins() {
    if (!GameRule::isTour() || std::exchange(inPlay_, true)) return;
    // What was kept for a kill until now is given up: a match in play is saved only when it is left or paused.
    forgetSavedTourMatch();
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

    // The last point stored what the match earned, and its panel opens when the celebration is over.
    if (isMatchDecided()) return;

    const bool trainsForTour = GameRule::isTraining() && GameRule::isTour(GameRule::lastGameMode);
    if (!GameRule::isTour() && !trainsForTour) return;
    const int tournament = GameData::readWorldTourMode();
    GameData::saveWorldTourSaveState(tournament, trainsForTour ? tour_save::kDraw : tour_save::kMatch);
    GameData::saveWorldTourSaveKept(tournament, false);  // now the player has saved it
    SaveWorldTour();
}

}  // namespace tennis
