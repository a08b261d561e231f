/*
 * Runs the coin shop screen: it lists the packs, starts a purchase and finds the way back when it
 * closes. Show records who opened it and which screens it may return to, and Hide uses that record
 * to choose between the match, a menu screen and nothing at all. Buttons are read only while input
 * is enabled, though the balance is updated on every tick.
 */
#include "screens/menus/ui_buy_coin.h"

#include "match/flow/game_rule.h"
#include "match/flow/match_panels.h"
#include "platform/android/android_kelvo_interact.h"
#include "screens/menus/menu_input.h"
#include "screens/menus/ui_ensure_window.h"
#include "screens/menus/ui_select_ground.h"
#include "screens/menus/ui_select_player_creator.h"
#include "screens/menus/ui_set_buy_coin_creator.h"
#include "screens/menus/ui_set_creator.h"
#include "screens/menus/ui_tour_info.h"
#include "screens/store/ui_store_creator.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/my_button.h"

namespace tennis {

void UI_buyCoin::Show(WhichCall currentCall, const CoinScreenReturns& returns) {
    whichCall = currentCall;
    // Copies only the handles of the base part; the rest of this screen is untouched.
    CoinScreenReturns::operator=(returns);
    object().setTreeActive(true);
    uiEnsureWindow->Hide();
    SetButtonEnable(1);
    hideVideoUnlessOffered();
}

void UI_buyCoin::Hide() {
    // Input goes off first, so onUpdate reads no more clicks from a closing screen.
    SetButtonEnable(0);
    object().setTreeActive(false);
    if (whichCall == WhichCall::UI_ONE_SET_OVER) {
        returnToMatch();
    } else if (whichCall != WhichCall::MONEY_IS_NOT_ENOUGH) {
        // The caller comes back before the creator's hide, which may destroy this object and the
        // handles stored in it.
        reopenMenuScreen();
        object().parent()->require<UI_BuyCoin_Creator>().hide();
    }
}

void UI_buyCoin::SetButtonEnable(int enable) {
    inputEnable = enable == 1;
    if (inputEnable) addCoins();
    // Without a host a pack could not be bought, so its button does not offer it.
    for (const auto& button : btBuys) {
        // Set one by one, because the list of buttons is an initializer list and cannot be built
        // from the array.
        setButtonsEnabled(inputEnable && AndroidKelvoInteract::hasHost(), {button});
    }
    setButtonsEnabled(inputEnable, {btBack});
    setVideoEnabled(inputEnable);
}

void UI_buyCoin::onStart() {
    for (int pack = 0; pack < BillingManager::GOODS_COUNT; ++pack) {
        moneys[pack]->m_Text = fmt::format("${} USD", BillingManager::GOODS_PRICE[pack]);
        coins[pack]->m_Text = GameRule::GetCoinString(BillingManager::COINS_ADD[pack]) + " bucks";
    }
    addCoins();
}

void UI_buyCoin::onUpdate() {
    updateBalance();
    if (inputEnable) readButtons();
}

void UI_buyCoin::readButtons() {
    for (int pack = 0; pack < BillingManager::GOODS_COUNT; ++pack) {
        if (!btBuys[pack]->takeClick()) continue;
        BillingManager::callBilling(pack);
        // At most one purchase starts per tick, and the lowest pack wins.
        break;
    }
    // Stays last, since Hide may destroy this screen.
    if (takeBack(*btBack)) Hide();
}

void UI_buyCoin::reopenMenuScreen() {
    switch (whichCall) {
        // The store gets its own earlier caller again, so its way back is not lost.
        case WhichCall::UI_STORE: return uiStore->Show(uiStore->whichCall);
        case WhichCall::UI_QUICKPLAY_SELECT_PLAYER: return uiSelectPlayer->Show();
        case WhichCall::UI_QUICKPALY_SELECT_SET: return uiSelectGround->Show();
        case WhichCall::UI_TOUR_INFO: return uiTourInfo->Show();
        case WhichCall::UI_WORLD_TOUR_SET_CHOOSE: return reopenTournaments();
        default: return;
    }
}

void UI_buyCoin::reopenTournaments() {
    uiChooseSet->Show();
    uiChooseSet->SetButtonEnable(1);
}

void UI_buyCoin::returnToMatch() {
    MatchPanels::currentGameOverMode = MatchPanels::ShowGameOverMode::SINGLE_GAME_OVER;
    // In a match the screen belongs to another creator, so it is closed through that one's
    // instance.
    if (UI_SetBuyCoin_Creator::instance) UI_SetBuyCoin_Creator::instance->hide();
}

}  // namespace tennis
