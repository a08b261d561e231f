/*
 * Runs the settings screen and its way to the reset question. Show() and Hide() switch the
 * sliders, the option buttons and the screen's own buttons together, and inputEnable also stops
 * onUpdate() from taking input.
 */
#include "screens/menus/ui_setting.h"

#include "engine/scene/object.h"
#include "screens/menus/menu_input.h"
#include "screens/menus/ui_background.h"
#include "screens/menus/ui_choose_set_object.h"
#include "screens/menus/ui_control.h"
#include "screens/menus/ui_main_menu.h"
#include "screens/menus/ui_move_the_button.h"
#include "screens/menus/ui_withdraw_data.h"
#include "ui_toolkit/my_button.h"

namespace tennis {

void UI_Setting::Show() {
    object().setTreeActive(true);
    SetButtonEnable(1);
    uiBackground->Show(UI_Background::ShowStyle::showWithoutTopSides);
    uiWithdata->Hide();
    uiChooseSetObject->Show();
}

void UI_Setting::Hide() {
    SetButtonEnable(0);
    uiChooseSetObject->Hide();
    object().setTreeActive(false);
    uiCtrl->uiMainMenu->show();
}

void UI_Setting::SetButtonEnable(int enable) {
    // Only the value 1 enables; any other number disables.
    inputEnable = enable == 1;
    for (const auto& slider : uiMove) {
        slider->SetButtonEnable(enable);
    }
    uiChooseSetObject->SetButtonEnable(enable);
    setButtonsEnabled(inputEnable, {btBack, btReset});
}

void UI_Setting::onUpdate() {
    if (!inputEnable) return;
    if (takeBack(*btBack)) {
        Hide();
    } else if (btReset->takeClick()) {
        // The screen stays visible but dead under the question, whose answer calls Show() and so
        // enables it again.
        SetButtonEnable(0);
        uiWithdata->Show();
    }
}

}  // namespace tennis
