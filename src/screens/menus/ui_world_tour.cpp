/*
 * Opens the list of tournaments if a character has been chosen, and otherwise the choice of one.
 */
#include "screens/menus/ui_world_tour.h"

#include "core/game_data.h"
#include "screens/menus/ui_background.h"
#include "screens/menus/ui_choose_player_creator.h"
#include "screens/menus/ui_set_creator.h"

namespace tennis {

void UI_WorldTour::Show() {
    object().setActive(true);
    // Asked anew on every Show(), so the choice is skipped as soon as one is stored.
    if (GameData::readHasChoosePlayer()) {
        uiChooseSet->Show();
    } else {
        uiChoosePlayer->Show(UI_ChoosePlayer::WhichCall::WorldTour);
    }
    uiBackground->Show(UI_Background::ShowStyle::showWideTop);
}

void UI_WorldTour::Hide() {
    object().setTreeActive(false);
}

}  // namespace tennis
