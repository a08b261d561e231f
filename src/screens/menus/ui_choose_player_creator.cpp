/*
 * Stores the caller and opens the character screen behind the curtain, where showScreen passes the
 * stored caller on.
 */
#include "screens/menus/ui_choose_player_creator.h"

namespace tennis {

void UI_Choose_Player_Creator::Show(UI_ChoosePlayer::WhichCall currentCall) {
    caller_ = currentCall;
    showBehindCurtain("UI/ChoosePlayer");
}

void UI_Choose_Player_Creator::showScreen() {
    UI_ChoosePlayer::instance->Show(caller_, uiWorldTour, uiSelectPlayer);
}

}  // namespace tennis
