/*
 * Opens the coin screen on demand, reusing the one that exists, and falls back to the main menu
 * when it cannot be made.
 */
#include "screens/menus/ui_buy_coin_creator.h"

#include "screens/menus/ui_choose_set.h"
#include "screens/menus/ui_control.h"
#include "screens/menus/ui_main_menu.h"

namespace tennis {

void CoinScreenCreator::SetButtonEnable(int enable) {
    if (UI_ChooseSet::instance) UI_ChooseSet::instance->SetButtonEnable(enable);
}

bool CoinScreenCreator::open(UI_buyCoin::WhichCall caller, const CoinScreenReturns& returns) {
    if (!UI_buyCoin::instance) creator.createUI(object(), "UI/UI_BuyCoin");
    // Tested again because creation may have left no instance.
    if (!UI_buyCoin::instance) return false;
    UI_buyCoin::instance->Show(caller, returns);
    return true;
}

void UI_BuyCoin_Creator::Show(UI_buyCoin::WhichCall currentCall) {
    // The creator is itself the set of return screens, so it passes itself on.
    if (!open(currentCall, *this)) UI_Control::instance->uiMainMenu->show();
}

}  // namespace tennis
