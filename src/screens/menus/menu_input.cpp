/*
 * Switches groups of buttons on or off and merges the back key with a screen's back button.
 */
#include "screens/menus/menu_input.h"

#include "ads/placement/keep_single.h"

namespace tennis {

void setButtonsEnabled(bool enabled, std::initializer_list<Handle<MyButton>> buttons) {
    for (const auto& button : buttons) {
        button->SetState(enabled ? MyButton::ButtonState::NORMAL : MyButton::ButtonState::DISABLE);
    }
}

bool takeBackKey() {
    return KeepSingle::BackKeyDown();
}

bool takeBack(MyButton& button) {
    // Taken before the key is tested, since the short circuit below would otherwise leave the
    // click unread.
    const bool clicked = button.takeClick();
    return takeBackKey() || clicked;
}

}  // namespace tennis
