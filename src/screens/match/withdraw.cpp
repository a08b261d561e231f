/*
 * Puts the question of giving up and routes the answer. Show records where the question came from;
 * a yes runs giveUp, which pays a tour's prize before opening the results, and a no runs Back,
 * which returns to the recorded place.
 */
#include "screens/match/withdraw.h"

#include "core/game_data.h"
#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "match/flow/game_rule.h"
#include "platform/android/android_kelvo_interact.h"
#include "screens/match/all_game_over.h"
#include "screens/match/game_over_ui.h"
#include "screens/match/game_pause.h"
#include "screens/match/panel_steps.h"
#include "screens/match/quick_play_game_over.h"
#include "screens/match/single_game_over.h"
#include "screens/match/tour_stage.h"
#include "screens/match/ui_playing_controller.h"
#include "screens/match/ui_playing_creator.h"

namespace tennis {

void Withdraw::Show(WithdrawCall call) {
    withdraw_call = call;
    YesNoDialog::Show();
    uiGameOver->object().setActive(true);
    if (GameRule::isTour()) objectText3->setActive(false);
    if (GameRule::currentGameMode == GameRule::QUICK_PLAYER) {
        objectText1->setActive(false);
        objectText2->setActive(false);
    }
}

void Withdraw::giveUp() {
    AndroidKelvoInteract::hideFeatureView();
    // The tour's results clear the saved match, which must not outlive the payment.
    const settings::Transaction prizeAndExit;
    if (GameRule::isTour()) {
        GameRule::CalculateLeftScores();
        GameData::addPlayerCoins(TourStage::prizeReached());
    }
    // Runs while prizeAndExit is still open, so what the tour's results store is committed
    // together with the coins.
    CallGamePauseWithdraw();
}

void Withdraw::CallGamePauseWithdraw() {
    if (GameRule::isTraining()) return;
    Hide();
    uiGamePause->Hide();
    if (GameRule::isTour()) return uiAllGameOver->Show();

    // Only quick play gets this far. The match counts as won by the AI, and lastWinner is set
    // before the result panel is shown.
    UI_Control::loadMainFirstUI = UI_Control::loadFirstUI::FIRST_UI_QUICK_PLAY;
    clocks::setTimeScale(0);
    GameRule::lastWinner = GameRule::AI_PLAYER;
    uiGameOver->uiPlayingCtrl->uiPlaying->Hide();
    uiQuickPlayOver->Show();
}

void Withdraw::Back() {
    switch (withdraw_call) {
        case WithdrawCall::SINGLE_GAME_OVER: return uiSingleGameOver->Show();
        case WithdrawCall::GAME_PAUSE: return uiGamePause->Show();
        // This case has no panel to reopen, so the whole panel UI is closed.
        case WithdrawCall::GAME_ESCAPE: uiGameOver->Hide(); return returnFromPause();
    }
}

}  // namespace tennis
