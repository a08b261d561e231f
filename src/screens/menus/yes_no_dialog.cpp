/*
 * Shows a question, takes one answer and passes it to the derived class.
 */
#include "screens/menus/yes_no_dialog.h"

#include "engine/scene/object.h"
#include "screens/menus/menu_input.h"
#include "ui_toolkit/my_button.h"

namespace tennis {

void YesNoDialog::Show() {
    object().setTreeActive(true);
    SetButtonEnable(1);
}

void YesNoDialog::Hide() {
    SetButtonEnable(0);
    object().setTreeActive(false);
}

void YesNoDialog::SetButtonEnable(int enable) {
    setButtonsEnabled(enable == 1, {btYes, btNo});
}

void YesNoDialog::onUpdate() {
    // Both inputs are taken before either is tested, so if they come in the same frame yes wins
    // and no is used up.
    const bool yes = btYes->takeClick();
    const bool no = takeBack(*btNo);
    if (!yes && !no) return;
    Hide();
    onAnswer(yes);
}

}  // namespace tennis
