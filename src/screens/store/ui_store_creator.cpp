/*
 * Brings up the store and, when it closes, shows the screen it was opened from. Show() records the
 * caller in whichCall, and hide() reads it to choose where to go.
 */
#include "screens/store/ui_store_creator.h"

#include "screens/menus/ui_buy_coin_creator.h"
#include "screens/menus/ui_main_menu.h"
#include "screens/menus/ui_select_ground.h"
#include "screens/menus/ui_select_player_creator.h"
#include "screens/menus/ui_set_creator.h"
#include "screens/store/store_item_list.h"
#include "screens/store/ui_store.h"

namespace tennis {

void UI_Store_Creator::Show(WhichCall currentCall) {
    whichCall = currentCall;
    showBehindCurtain("UI/UI_Store");
}

void UI_Store_Creator::hide() {
    HideNotReturn();
    switch (whichCall) {
        case WhichCall::QUICKPLAY_SELECT_PLAYER: return uiSelectPlayer->Show();
        case WhichCall::QUICKPLAY_SELECT_GROUND: return uiSelectGround->Show();
        case WhichCall::WORLDTOUR: return uiChooseSet->Show();
        case WhichCall::MAIN_MEANU: return uiMainMenu->show();
    }
}

void UI_Store_Creator::SetButtonEnable(int enable) {
    // Just 1 enables; any other number disables. The call goes to the list, which passes it on to
    // UI_Store, so cards and tabs switch together. Without a live store it does nothing.
    if (UI_Store::instance) UI_Store::instance->storeItemList->SetAllButtonEnable(enable == 1);
}

bool UI_Store_Creator::screenExists() const {
    return static_cast<bool>(UI_Store::instance);
}

void UI_Store_Creator::showScreen() {
    objectBackground->setTreeActive(true);
    UI_Store::instance->Show(uiBuyCoin);
}

}  // namespace tennis
