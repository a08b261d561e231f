/*
 * Takes hits on its own item's current rect, so moving or resizing that item moves the hit area,
 * while the faces go to relativeGUI and are skipped when it is unset.
 */
#include "ui_toolkit/my_button_menu.h"

#include "ui_toolkit/audio_controller_ui.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {

bool MyButton_Menu::IsPosIn(float x, float y, const Camera* camera) const {
    return hitRectIn(camera).contains({x, y});
}

Rect MyButton_Menu::hitRectIn(const Camera* camera) const {
    return item().GetScreenRect(camera);
}

void MyButton_Menu::playPressSounds() {
    AudioControllerUI::playIfPresent(AudioNameUI::MainMenu_Button);
}

void MyButton_Menu::restoreFace() {
    if (relativeGUI) relativeGUI->m_texture = buttonTexture[0];
}

void MyButton_Menu::showPressedTexture() {
    if (relativeGUI) relativeGUI->m_texture = buttonTexture[1];
}

}  // namespace tennis
