/*
 * Opens the opponent screen behind a curtain and hands it the links it needs.
 */
#include "screens/menus/ui_select_player_creator.h"

namespace tennis {

void UI_Select_Player_Creator::Show() {
    showBehindCurtain("UI/SelectPlayer");
}

void UI_Select_Player_Creator::showScreen() {
    UI_SelectPlayer::instance->Show(uiQuickPlay, uiStoreCreator, uiBuyCoin);
}

}  // namespace tennis
