/*
 * Creates menu screens behind the loading curtain and has their creators destroy them on closing.
 * The creation runs as a routine over several ticks, so it tests again after its waits whether the
 * screen still exists.
 */
#include "screens/menus/screen_creator.h"

#include "screens/menus/ui_control.h"
#include "screens/menus/ui_game_loading.h"
#include "screens/menus/ui_main_menu.h"

namespace tennis {
namespace {

constexpr float kShownBeforeCurtainIsGone = 0.35f;  // seconds

}  // namespace

void ScreenCreator::hide() {
    if (creator.willDestroy()) creator.desdroyUI();
}

void dismissScreen(Object& screen) {
    screen.setTreeActive(false);
    // The screen's parent must carry its ScreenCreator.
    screen.parent()->require<ScreenCreator>().hide();
}

void CurtainCreator::showBehindCurtain(std::string_view templatePath) {
    creator.setWillDestroy(false);
    uiGameLoading->Show();
    // The routine outlives this call, so it gets its own copy of the path.
    startRoutine(WaitShow(std::string(templatePath)));
}

Routine CurtainCreator::WaitShow(std::string templatePath) {
    // By the next tick the curtain is up, and a screen that has just closed is gone.
    co_await NextTick{};
    if (!screenExists()) {
        if (Object* screen = creator.createUI(object(), templatePath)) screen->setTreeActive(false);
    }
    // Creation failed: the curtain goes and the main menu returns, or the player would be left
    // without a screen.
    if (!screenExists()) {
        uiGameLoading->Hide();
        UI_Control::instance->uiMainMenu->show();
        co_return;
    }
    co_await RealSeconds{UI_GameLoading::ShowSeconds()};
    uiGameLoading->Hide();
    // The screen appears while the curtain is still fading, kShownBeforeCurtainIsGone ahead of its
    // end.
    co_await GameSeconds{UI_GameLoading::disapperTime - kShownBeforeCurtainIsGone};
    if (screenExists()) showScreen();
}

}  // namespace tennis
