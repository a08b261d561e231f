/*
 * Asks whether to quit, in one of two layouts depending on whether the host's exit advert is
 * showing. The main menu's buttons are off while the question is open, and answering "no" turns
 * them on again. show() starts in the advert layout, and onUpdate() changes it to match the host.
 */
#include "screens/menus/ui_quit_game.h"

#include "core/global_define.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "platform/android/android_kelvo_interact.h"
#include "screens/menus/menu_input.h"
#include "screens/menus/ui_main_menu.h"

namespace tennis {

void UI_QuitGame::show() {
    uiMainMenu->SetButtonEnable(0);
    object().setTreeActive(true);
    ShowNormal(false);
    SetButtonEnable(1);
}

void UI_QuitGame::hide() {
    object().setTreeActive(false);
    AndroidKelvoInteract::hideFullScreenSmall();
}

void UI_QuitGame::SetButtonEnable(int enable) {
    setButtonsEnabled(enable == 1, {btYes, btNo, btMoreGame});
}

// Positions are worked out from the fixed base values, not the current ones, so repeated calls
// never add up.
void UI_QuitGame::ShowNormal(bool normal) {
    showNormal = normal;
    const Vec3 raised = normal ? buttonAdd : Vec3(0);
    btMoreGame->object().setPosition(btMoreGamePos + raised);
    btYes->object().setPosition(btYesPos + raised);
    btNo->object().setPosition(btNoPos + raised);
    title->setPosition(normal ? titlePos + titleAdd : titlePos);
    normalPanel->setActive(normal);
    advertPanel->setActive(!normal);
    if (!normal) AndroidKelvoInteract::showFullScreenSmallExit();
}

void UI_QuitGame::onStart() {
    GlobalDefine::Init();
}

void UI_QuitGame::onUpdate() {
    // The two flags should be opposites, so equality means the layout is out of date. With no
    // advert and showNormal false, this switches to the normal layout.
    if (showNormal == AndroidKelvoInteract::isFullScreenSmallShowing()) ShowNormal(!showNormal);
    if (btMoreGame->takeClick()) AndroidKelvoInteract::showMoreGames();
    if (btYes->takeClick()) requestQuit();
    if (takeBack(*btNo)) {
        hide();
        uiMainMenu->SetButtonEnable(1);
    }
}

}  // namespace tennis
