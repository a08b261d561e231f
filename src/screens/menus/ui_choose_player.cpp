/*
 * Lets the player pick a sex and a character from a ring, then stores the choice and opens the
 * next screen. Show fixes who called, the tabs and arrows only steer the ring, and nothing is
 * saved until confirm. Leaving by the back button goes to the main menu without saving.
 */
#include "screens/menus/ui_choose_player.h"

#include "core/game_data.h"
#include "screens/menus/menu_input.h"
#include "screens/menus/ui_choose_player_list.h"
#include "screens/menus/ui_control.h"
#include "screens/menus/ui_main_menu.h"
#include "screens/menus/ui_select_player_creator.h"
#include "screens/menus/ui_set_creator.h"
#include "screens/menus/ui_world_tour.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {

void UI_ChoosePlayer::Show(WhichCall currentCall, Handle<UI_WorldTour> worldTour,
                           Handle<UI_Select_Player_Creator> selectPlayer) {
    uiWorldTour = worldTour;
    uiSelectPlayer = selectPlayer;
    whichCall = currentCall;
    object().setTreeActive(true);
    uiChoosePlayerList->Show();
    SetButtonEnable(1);
    // The ring starts from the stored sex, which a reset tour leaves as it was; the tab has to agree with the cards.
    showTab(true);
}

void UI_ChoosePlayer::Hide() {
    SetButtonEnable(0);
    uiChoosePlayerList->Hide();
    dismissScreen(object());
}

void UI_ChoosePlayer::SetButtonEnable(int enable) {
    setButtonsEnabled(enable == 1, {btBack, btFemale, btMale, btNext});
}

void UI_ChoosePlayer::onUpdate() {
    if (takeBack(*btBack)) {
        Hide();
        // Hide may have destroyed this screen, so the menu is reached through a static instance
        // and the tick ends here.
        return UI_Control::instance->uiMainMenu->show();
    }
    if (btFemale->takeClick()) showTab(false);
    if (btMale->takeClick()) showTab(true);
    if (btNext->takeClick()) return confirm();
    // The cards move against the arrow: the left button slides them right to bring in the left
    // neighbour.
    if (btLeft->takeClick()) uiChoosePlayerList->ClickedNextTexture(Carousel::runObject::MOVE_RIGHT);
    if (btRight->takeClick()) uiChoosePlayerList->ClickedNextTexture(Carousel::runObject::MOVE_LEFT);
}

void UI_ChoosePlayer::showTab(bool male) {
    showMale = male;
    if (male) {
        uiChoosePlayerList->ShowMale();
    } else {
        uiChoosePlayerList->ShowFemale();
    }
    // Index 1 is the picture of the chosen tab and 0 that of the other. For the male tab these are
    // males[1] and females[0].
    textureMale->m_texture = males[male];
    textureFemale->m_texture = females[!male];
}

void UI_ChoosePlayer::confirm() {
    GameData::saveIsBoyPlaying(toFlag(showMale));
    GameData::saveHasChoosePlayer(kOn);
    // Read while the ring still stands, since Hide takes it down.
    GameData::saveChooseWhichPlayer(uiChoosePlayerList->markedCharacter());
    if (whichCall == WhichCall::WorldTour) {
        uiWorldTour->uiChooseSet->Show();
    } else {
        uiSelectPlayer->Show();
    }
    // Comes last, because the next screen is reached through handles stored in this object.
    Hide();
}

}  // namespace tennis
