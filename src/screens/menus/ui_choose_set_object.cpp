/*
 * Lets the player choose how tour sets start and how many there are. Clicks go straight into
 * GameData, and showChoices redraws each pair of pictures from there, so what is lit is what is
 * stored.
 */
#include "screens/menus/ui_choose_set_object.h"

#include "core/game_data.h"
#include "engine/scene/object.h"
#include "screens/menus/menu_input.h"
#include "screens/menus/ui_move_the_button.h"
#include "ui_toolkit/gui_texture.h"
#include "ui_toolkit/my_button.h"

namespace tennis {

void UI_ChooseSetObject::Show() {
    object().setTreeActive(true);
    SetButtonEnable(1);
    showChoices();
    for (const auto& slider : MoveButtons) {
        slider->Init();
    }
}

void UI_ChooseSetObject::Hide() {
    SetButtonEnable(0);
    object().setTreeActive(false);
}

void UI_ChooseSetObject::SetButtonEnable(int enable) {
    inputEnable = enable == 1;
    setButtonsEnabled(inputEnable, {bt0VS0, bt4VS4, btSets3, btSets5});
}

void UI_ChooseSetObject::onUpdate() {
    if (!inputEnable) return;
    // Separate tests rather than a chain: if both buttons of a pair were clicked, the later test
    // wins, so 4-4 beats 0-0 and five sets beat three.
    if (bt0VS0->takeClick()) GameData::saveNumberOfGames(kOff);
    if (bt4VS4->takeClick()) GameData::saveNumberOfGames(kOn);
    if (btSets3->takeClick()) GameData::saveNumberOfSets(kOn);
    if (btSets5->takeClick()) GameData::saveNumberOfSets(kOff);
    showChoices();
}

void UI_ChooseSetObject::showChoices() {
    const bool shortSets = GameData::readNumberOfGames();
    const bool threeSets = GameData::readNumberOfSets();
    // With shortSets false this picks entry 1, the chosen picture, for 0-0, and the next line
    // picks entry 0 for 4-4.
    gui0VS0->m_texture = guis0VS0[!shortSets];
    gui4VS4->m_texture = guis4VS4[shortSets];
    guiSets3->m_texture = guisSets3[threeSets];
    guiSets5->m_texture = guisSets5[!threeSets];
}

}  // namespace tennis
