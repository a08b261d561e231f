/*
 * Shows what the player reached in a tournament and then leads back to the world tour menu. Show
 * stops game time, fills the texts from TourStage and GameRule, and only then drops the saved
 * match. onUpdate waits for the back button, and leaveMatch sets the clock going again.
 */
#include "screens/match/all_game_over.h"

#include <fmt/core.h>

#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "match/flow/game_rule.h"
#include "platform/android/android_kelvo_interact.h"
#include "screens/match/panel_steps.h"
#include "screens/match/tour_match_save.h"
#include "screens/match/tour_stage.h"
#include "screens/match/ui_playing_controller.h"
#include "screens/match/ui_playing_creator.h"
#include "screens/menus/draw_rules.h"
#include "screens/menus/menu_input.h"
#include "ui_toolkit/gui_text.h"

namespace tennis {

void AllGameOver::Show() {
    clocks::setTimeScale(0);
    UI_Playing_Controller::instance->uiPlaying->Hide();
    // Without a stage reached, both texts keep what they held before.
    if (const auto stage = TourStage::reached()) {
        textYouAre->m_Text = stage->text;
        textPointsEarned->m_Text = fmt::format("+{}", stage->points);
    }
    textPrizeMoney->m_Text = "+" + GameRule::GetCoinString(TourStage::prizeReached());
    textWorldRanking->m_Text =
        fmt::format("rank {}-->{}", GameRule::playerBeforeMatchRanking, GameRule::playerAfterMatchRanking);
    object().setTreeActive(true);
    if (oParent) oParent->setActive(true);
    // Comes after the tree is switched on, which could otherwise bring the trophy back for a
    // player who did not win.
    objectTrophy->setActive(draw_rules::currentRound() == draw_rules::kTitleWon);
    SetButtonEnable(true);

    forgetSavedTourMatch();
    // The tour ends here: the mode changes last, after the stage, the prize and the round have
    // been read.
    GameRule::currentGameMode = GameRule::QUICK_PLAYER;
    showHostBanner();
}

void AllGameOver::Hide() {
    SetButtonEnable(false);
    object().setTreeActive(false);
    AndroidKelvoInteract::hideFeatureView();
}

void AllGameOver::SetButtonEnable(bool enable) {
    setButtonsEnabled(enable, {btBackToWorldTour});
}

void AllGameOver::onUpdate() {
    if (!takeBack(*btBackToWorldTour)) return;
    leaveMatch(UI_Control::loadFirstUI::FIRST_UI_WORLD_TOUR);
    Hide();
}

}  // namespace tennis
