/*
 * Handles the answer to giving up a tournament at the toss. Yes settles the scores and moves from
 * the serve screen to the tour information, while No and the back key both bring the coin back.
 */
#include "screens/menus/ui_cancel_world_tour.h"

#include "core/global_define.h"
#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "match/flow/game_rule.h"
#include "screens/menus/menu_input.h"
#include "screens/menus/ui_serve_ready.h"
#include "screens/menus/ui_tour_info.h"

namespace tennis {

void UI_CancelWorldTour::Show(WhoShowMe whoShowMe) {
    currentWhoShowMe = whoShowMe;
    YesNoDialog::Show();
}

// Unlike No, the back key lets the player toss again.
void UI_CancelWorldTour::onUpdate() {
    // The key is taken before the base class runs, so the dialog cannot read it as an answer.
    if (!takeBackKey()) return YesNoDialog::onUpdate();
    Hide();
    uiServe->SetButtonEnable(1);
    uiServe->coin->setTreeActive(true);
}

void UI_CancelWorldTour::onAnswer(bool yes) {
    // Set for either answer, before the two paths part.
    clocks::setTimeScale(GlobalDefine::timeScaleSpeed);
    if (!yes) return uiServe->coin->setTreeActive(true);
    GameRule::CalculateLeftScores();
    uiServe->Hide();
    uiTourInfo->Show();
}

}  // namespace tennis
