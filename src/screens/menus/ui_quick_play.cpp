/*
 * Sends the player to the opponent screen if a character has been chosen before, and to the
 * character screen otherwise. The stored flag is read at each Show().
 */
#include "screens/menus/ui_quick_play.h"

#include "core/game_data.h"
#include "screens/menus/ui_background.h"
#include "screens/menus/ui_choose_player_creator.h"
#include "screens/menus/ui_control.h"
#include "screens/menus/ui_main_menu.h"
#include "screens/menus/ui_select_player_creator.h"

namespace tennis {

void UI_QuickPlay::Show() {
    object().setActive(true);
    uiBackground->Show(UI_Background::ShowStyle::showWideTop);
    if (GameData::readHasChoosePlayer()) {
        uiSelectPlayer->Show();
    } else {
        uiChoosePlayer->Show(UI_ChoosePlayer::WhichCall::QuickPlay);
    }
}

// The opponent screen calls this after hiding itself, to return to the main menu.
void UI_QuickPlay::backShow() {
    object().setActive(false);
    uiCtrl->uiMainMenu->show();
}

void UI_QuickPlay::Hide() {
    object().setTreeActive(false);
}

}  // namespace tennis
