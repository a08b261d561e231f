/*
 * Opens the panel that currentGameOverMode asks for and stops game time until Hide gives the match
 * back. The Show functions swap the playing display for a panel, while onUpdate looks after the
 * adverts: scene boards are hidden once per opening, and the overlay is shown only with a
 * settlement panel. onDisable undoes both, so the adverts return to their former state however the
 * root is closed.
 */
#include "screens/match/game_over_ui.h"

#include "ads/placement/keep_single.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "match/flow/game_rule.h"
#include "screens/match/all_game_over.h"
#include "screens/match/game_finish.h"
#include "screens/match/game_pause.h"
#include "screens/match/panel_steps.h"
#include "screens/match/quick_play_game_over.h"
#include "screens/match/single_game_over.h"
#include "screens/match/the_same_part.h"
#include "screens/match/ui_playing_controller.h"
#include "screens/match/ui_playing_creator.h"

namespace tennis {

void GameOver_UI::Show(UI_Playing_Controller& root) {
    // Opened again, a result would pay a second time or show statistics that have been cleared.
    if (IsSettlementPanelShowing()) return;

    uiPlayingCtrl = root;
    // Switches off whatever panel was left open, then wakes the root alone; the switch below adds
    // the one panel wanted.
    object().setTreeActive(false);
    object().setActive(true);
    clocks::setTimeScale(0);
    switch (currentGameOverMode) {
        case ShowGameOverMode::SINGLE_GAME_OVER: ShowSingleGameOver(); break;
        case ShowGameOverMode::GAME_OVER:
            // A quick game has its own result panel; in the other modes GameFinish shows it.
            GameRule::currentGameMode == GameRule::QUICK_PLAYER ? ShowQuickPlayOver() : ShowGameFinsh();
            break;
        case ShowGameOverMode::GAME_PAUSE: ShowGamePause(); break;
        case ShowGameOverMode::ALL_GAME_OVER: ShowAllGameOver(); break;
        case ShowGameOverMode::NULL_: break;
    }
    showHostBanner();
}

void GameOver_UI::Hide() {
    restoreMatchSpeed();
    object().setTreeActive(false);
    uiPlayingCtrl->uiPlaying->Show(*uiPlayingCtrl);
}

void GameOver_UI::replaceDisplay() {
    // Needs uiPlayingCtrl, which Show sets.
    uiPlayingCtrl->uiPlaying->Hide();
    // JustShowWithDraw gets here without passing through Show, so the root has to be activated
    // here as well.
    object().setActive(true);
}

void GameOver_UI::ShowSingleGameOver() {
    replaceDisplay();
    uiSamePart->Show();
    uiSingleGameOver->Show();
}

void GameOver_UI::ShowQuickPlayOver() {
    replaceDisplay();
    uiQuickPlayOver->Show();
}

void GameOver_UI::ShowGameFinsh() {
    replaceDisplay();
    uiSamePart->Show();
    uiGameFinish->Show();
}

void GameOver_UI::ShowGamePause() {
    replaceDisplay();
    uiGamePause->Show();
}

void GameOver_UI::ShowAllGameOver() {
    replaceDisplay();
    uiAllGameOver->Show();
}

void GameOver_UI::JustShowWithDraw(Withdraw::WithdrawCall call) {
    replaceDisplay();
    uiWithdraw->Show(call);
}

bool GameOver_UI::IsSettlementPanelShowing() const {
    // A handle that was never set counts as not showing.
    const auto isShowing = [](const auto& panel) { return panel && panel->object().activeInScene(); };
    return isShowing(uiGameFinish) || isShowing(uiAllGameOver) || isShowing(uiQuickPlayOver);
}

void GameOver_UI::onUpdate() {
    // The filled optional marks the work as done, so the lookup by name runs once per opening and
    // not on each update.
    if (!_hiddenSceneAds) hideSceneAds();
    KeepSingle* host = KeepSingle::Instance();
    if (!host) return;
    // The overlay gives way to an interstitial and comes back on a later update, once that is gone
    // and the result is still open.
    if (host->isInterstitialUp() || !IsSettlementPanelShowing()) return host->CloseOverlayAd(OverlayAdId);
    host->SetOverlayAnchor(OverlayAdId, OverlayHostAnchor);
    host->ShowOverlayAd(OverlayAdId, OverlayLayout);
}

// A board under a panel would count as seen.
void GameOver_UI::hideSceneAds() {
    auto& boards = _hiddenSceneAds.emplace();
    for (std::size_t index = 0; index < boards.size(); ++index) {
        boards[index] = findObject(SceneAdObjectNames[index]);
        if (boards[index]) boards[index]->setActive(false);
    }
}

void GameOver_UI::onDisable() {
    if (_hiddenSceneAds) {
        for (const auto& board : *_hiddenSceneAds) {
            if (board) board->setActive(true);
        }
    }
    // Empties the optional so that the next opening looks the boards up afresh.
    _hiddenSceneAds.reset();
    if (KeepSingle* host = KeepSingle::Instance()) host->CloseOverlayAd(OverlayAdId);
}

}  // namespace tennis
