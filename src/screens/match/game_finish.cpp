/*
 * Shows who won a match and sends the player on. Show picks between the results and the next round
 * by shouldShowGameOver, and onUpdate uses the same flag to choose between the tournament summary
 * and the menus. Opening the panel also clears the match statistics.
 */
#include "screens/match/game_finish.h"

#include "engine/scene/object.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_rule.h"
#include "platform/android/android_kelvo_interact.h"
#include "screens/match/all_game_over.h"
#include "screens/match/game_over_ui.h"
#include "screens/match/panel_steps.h"
#include "screens/menus/menu_input.h"
#include "ui_toolkit/gui_text.h"

namespace tennis {

void GameFinish::Show() {
    guiWhoWin->m_Text = verdictText();
    object().setTreeActive(true);
    uiGameOver->object().setActive(true);
    setButtonsEnabled(true, {btNext});
    // Exactly one of these two objects is left on after the tree has been activated.
    objectMatchResults->setTreeActive(GameRule::shouldShowGameOver);
    objectNextRound->setTreeActive(!GameRule::shouldShowGameOver);
    clear();
    showHostBanner();
}

void GameFinish::clear() {
    GameInning::currentSetsNumber = 0;
    // Keeps points, games and sets; the other members of Tally fall back to their defaults.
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
    // Must come before uiAllGameOver->Show, which puts the host's banner up again; hiding
    // afterwards would take it away.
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
