#include "screens/match/game_finish.h"

#include "core/game_data.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_rule.h"
#include "platform/android/android_kelvo_interact.h"
#include "screens/match/all_game_over.h"
#include "screens/match/game_over_ui.h"
#include "screens/match/panel_steps.h"
#include "screens/match/tour_match_save.h"
#include "screens/match/tour_stage.h"
#include "screens/menus/draw_rules.h"
#include "screens/menus/menu_input.h"
#include "ui_toolkit/gui_text.h"

namespace tennis {
namespace {

void settleTourMatch() {
    const settings::Transaction resultAndPrize;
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

}  // namespace

void GameFinish::Show() {
    guiWhoWin->m_Text = verdictText();
    if (GameRule::isTour()) settleTourMatch();
    object().setTreeActive(true);
    uiGameOver->object().setActive(true);
    setButtonsEnabled(true, {btNext});
    objectMatchResults->setTreeActive(GameRule::shouldShowGameOver);
    objectNextRound->setTreeActive(!GameRule::shouldShowGameOver);
    clear();
    showHostBanner();
}

void GameFinish::clear() {
    GameInning::currentSetsNumber = 0;
    for (Tally* side : {&GameInning::player, &GameInning::opponent}) {
        *side = {.points = side->points, .games = side->games, .sets = side->sets};
    }
}

void GameFinish::Hide() {
    AndroidKelvoInteract::hideFeatureView();
    setButtonsEnabled(false, {btNext});
    uiGameOver->theSamePart->setTreeActive(false);
    object().setTreeActive(false);
}

void GameFinish::onUpdate() {
    if (!btNext->takeClick() && !btMatchResults->takeClick()) return;
    Hide();
    if (!GameRule::isTour()) {
        leaveMatch(UI_Control::loadFirstUI::FIRST_UI_QUICK_PLAY);
    } else if (GameRule::shouldShowGameOver) {
        uiAllGameOver->Show();
    } else {
        leaveMatch(UI_Control::loadFirstUI::FIRST_UI_WORLD_TOUR_CONTINUE_NEXT_MATCH);
    }
}

}  // namespace tennis
