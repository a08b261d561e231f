/*
 * Runs the buttons that the panels between games and during a pause share. A derived panel calls
 * open, then readInput on each update, and supplies resumeMatch for the way back into play.
 * takesInput_ shuts off the whole of readInput while something else lies on top, and GameRule
 * decides whether saving and quitting is offered.
 */
#include "screens/match/break_panel.h"

#include "core/game_data.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "match/flow/game_rule.h"
#include "platform/android/android_kelvo_interact.h"
#include "screens/match/game_over_ui.h"
#include "screens/match/panel_steps.h"
#include "screens/match/tour_match_save.h"
#include "screens/menus/menu_input.h"
#include "screens/menus/ui_set_buy_coin_creator.h"
#include "ui_toolkit/audio_controller.h"

namespace tennis {
namespace {

constexpr float kButtonRow = 0.19f;

void placeButton(Object& button, float x) {
    button.setPosition({x, kButtonRow, button.position().z});
}

}  // namespace

void BreakPanel::open() {
    object().setTreeActive(true);
    uiGameOver->object().setActive(true);
    SetButtonEnable(true);
    // The tree has just been switched on as a whole, so the voice icons and the save button are
    // sorted out after it.
    showVoice(GameData::readSound());
    layOutButtons();
    showHostBanner();
}

void BreakPanel::Hide() {
    SetButtonEnable(false);
    uiGameOver->Hide();
    AndroidKelvoInteract::hideFeatureView();
}

void BreakPanel::SetButtonEnable(bool enable) {
    takesInput_ = enable;
    setButtonsEnabled(enable, {btContinue, btWithdraw, btVoice});
    // Saving and quitting exists in a tour only, so the button stays disabled in other modes even
    // when the rest are enabled.
    setButtonsEnabled(enable && GameRule::isTour(), {btSaveAndQuit});
    // A second finger's click would otherwise wait for the next opening.
    for (const auto& button : {btContinue, btWithdraw, btVoice, btSaveAndQuit})
        button->isClicked = false;
}

void BreakPanel::layOutButtons() {
    if (GameRule::isTraining()) return;
    objectSaveAndQuit->setTreeActive(GameRule::isTour());
    // The tour's third button needs room, so the outer two move apart, from 0.56 and 0.21 to 0.7
    // and 0.1.
    placeButton(*objectContinue, GameRule::isTour() ? 0.7f : 0.56f);
    placeButton(*objectWithdraw, GameRule::isTour() ? 0.1f : 0.21f);
}

void BreakPanel::readInput(Withdraw::WithdrawCall self) {
    if (!takesInput_) return;
    if (btVoice->takeClick()) switchVoice();
    if (btWithdraw->takeClick()) {
        SetButtonEnable(false);
        uiWithdraw->Show(self);
    } else if (btSaveAndQuit->takeClick()) {
        // The else-if chain lets one of withdraw, save and continue act per update.
        SaveAndQuitWorldTour();
    } else if (btContinue->takeClick() || takePlayKey() || takeBackKey()) {
        // The match gets its state back first; Hide then restores the speed and brings back the
        // playing display.
        resumeMatch();
        Hide();
    }
}

void BreakPanel::showVoice(bool on) {
    currentVoice = on ? voiceStates::on : voiceStates::off;
    objectVoiceOn->setActive(on);
    objectVoiceOff->setActive(!on);
}

void BreakPanel::switchVoice() {
    const bool on = currentVoice == voiceStates::off;
    GameData::saveSound(toFlag(on));
    if (const auto& sounds = AudioController::instance) on ? sounds->TurnOnEffect() : sounds->TurnOffEffect();
    showVoice(on);
}

void BreakPanel::SaveAndQuitWorldTour() {
    // A balance equal to the cost is enough.
    if (GameData::readPlayerSumCoin() < GameRule::saveCostCoin) {
        SetButtonEnable(false);
        if (!uiBuyCoin) return;
        object().setActive(false);  // or its advert would lie over the coin packs; they open it again as they close
        uiBuyCoin->Show();
        return;
    }
    // Lives until the function returns, so the charge and the save both fall inside it.
    const settings::Transaction costAndSave;
    GameData::addPlayerCoins(-GameRule::saveCostCoin);
    saveTourMatchInProgress();
    Hide();
    leaveMatch(UI_Control::loadFirstUI::FIRST_UI_WORLD_TOUR_CONTINUE_NEXT_MATCH);
}

}  // namespace tennis
