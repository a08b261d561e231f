/*
 * Starts the menu scene: it switches the screens off, loads the stored data and opens the screen
 * named by loadMainFirstUI. The data comes before the first screen because screens read it, and
 * the music comes last, after the audio player has been created if there was none.
 */
#include "screens/menus/ui_control.h"

#include "core/game_data.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "screens/menus/ui_background.h"
#include "screens/menus/ui_main_menu.h"
#include "screens/menus/ui_quick_play.h"
#include "screens/menus/ui_tour_info.h"
#include "screens/menus/ui_world_tour.h"
#include "ui_toolkit/audio_controller.h"
#include "ui_toolkit/audio_controller_ui.h"

namespace tennis {

void UI_Control::onCreate() {
    instance = this;
    clocks::setTimeScale(1);
    screens->setTreeActive(false);
    // Only the parent comes back on; the screens below it stay off until they are opened.
    screens->setActive(true);
    GameData::Init();
    GlobalDefine::Init();
    showFirstScreen();
    if (const Template player = loadTemplate("AudioControllerUI"); player && !AudioController::instance) {
        instantiate(player);
    }
    playMenuMusic();
}

void UI_Control::playMenuMusic() {
    if (GameData::readMusic()) AudioControllerUI::playIfPresent(AudioNameUI::MainMenu);
}

void UI_Control::showFirstScreen() {
    using enum loadFirstUI;
    switch (loadMainFirstUI) {
        // Returns early because show() sets its own narrow background, which the call below the
        // switch would replace.
        case FIRST_UI_MAIN_MENU: return uiMainMenu->show();
        case FIRST_UI_QUICK_PLAY: uiQuickPlay->Show(); break;
        case FIRST_UI_WORLD_TOUR: uiWorldTour->Show(); break;
        case FIRST_UI_WORLD_TOUR_CONTINUE_NEXT_MATCH: uiWorldTour->uiTourInfo->Show(); break;
    }
    uiBackground->Show(UI_Background::ShowStyle::showWideTop);
}

}  // namespace tennis
