/*
 * Runs the main menu from a press to the next screen. onUpdate reads the buttons through kEntries,
 * choose records the target, and ShowNext turns the buttons off and starts the routine that opens
 * it. Buttons that are off are also the sign that a choice is under way, and onUpdate stops there.
 * During the launch wait, or while the small full-screen advert is up, no menu button is read.
 */
#include "screens/menus/ui_main_menu.h"

#include <array>
#include <optional>

#include "core/game_data.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "platform/android/android_kelvo_interact.h"
#include "screens/menus/menu_input.h"
#include "screens/menus/overlay_ads.h"
#include "screens/menus/ui_background.h"
#include "screens/menus/ui_control.h"
#include "screens/menus/ui_quick_play.h"
#include "screens/menus/ui_quit_game.h"
#include "screens/menus/ui_setting.h"
#include "screens/menus/ui_world_tour.h"
#include "screens/store/ui_store_creator.h"

namespace tennis {
namespace {

using enum UI_MainMenu::NextShowUI;

constexpr float kPressShownSeconds = 0.2f;

struct MenuEntry {
    // A pointer to member, so the table can be constexpr and is applied to the menu later with
    // this->*.
    Handle<MyButton> UI_MainMenu::*button;
    UI_MainMenu::NextShowUI next;
    std::optional<int> clickCounter;  // the host's number for it
};

// The order is the priority: of several pending clicks, the first entry here wins.
constexpr std::array kEntries{
    MenuEntry{&UI_MainMenu::btWorldTour, NEXT_SHOW_UI_WORLD_TOUR, 14},
    MenuEntry{&UI_MainMenu::btQuickPlay, NEXT_SHOW_UI_QUICK_PLAY, 15},
    MenuEntry{&UI_MainMenu::btMoreGame, NEXT_SHOW_UI_MORE_GAMES},
    MenuEntry{&UI_MainMenu::btSetting, NEXT_SHOW_UI_SETTINGS},
    MenuEntry{&UI_MainMenu::btRate, NEXT_SHOW_UI_RATE},
    MenuEntry{&UI_MainMenu::btStore, NEXT_SHOW_UI_STORE},
};

// Real time, so the launch wait does not depend on the time scale.
float now() {
    return static_cast<float>(clocks::realTime());
}

}  // namespace

void UI_MainMenu::show() {
    object().setTreeActive(true);
    SetButtonEnable(1);
    uiBackground->Show(UI_Background::ShowStyle::showNarrowTop);
    next_show_UI = NEXT_SHOW_UI_NULL;
}

void UI_MainMenu::hide() {
    object().setTreeActive(false);
}

void UI_MainMenu::SetButtonEnable(int enable) {
    // All six change together, which lets onUpdate look at btWorldTour alone.
    setButtonsEnabled(enable == 1, {btWorldTour, btQuickPlay, btMoreGame, btSetting, btRate, btStore});
}

void UI_MainMenu::onStart() {
    GlobalDefine::Init();
    UI_Control::playMenuMusic();
    time = now();
}

void UI_MainMenu::onUpdate() {
    // Comes before the early returns, so the advert is also kept up to date during the launch wait
    // and while the buttons are off.
    UpdateOverlayAd();
    if (AndroidKelvoInteract::isWaittingLaunch) return waitForLaunch();
    // With the buttons off, the back key belongs to the quit dialog or to the screen that is about to open.
    if (btWorldTour->button_state == MyButton::ButtonState::DISABLE) return;
    if (!AndroidKelvoInteract::isFullScreenSmallShowing()) return readButtons();
    // The back key takes down the advert first; it takes a later press to reach the quit dialog.
    if (input::wentDown(Button::Back)) AndroidKelvoInteract::hideFullScreenSmall();
}

void UI_MainMenu::onDisable() {
    overlay_ads::close(OverlayAdId);
}

void UI_MainMenu::UpdateOverlayAd() {
    if (overlay_ads::isInterstitialUp() || AndroidKelvoInteract::isWaittingLaunch)
        return overlay_ads::close(OverlayAdId);
    overlay_ads::show(OverlayAdId, overlayAdAnchor);
}

void UI_MainMenu::waitForLaunch() {
    if (now() - time <= AndroidKelvoInteract::launchWaitTime) return;
    AndroidKelvoInteract::disableFakeLoading();
    time = now();
    AndroidKelvoInteract::isWaittingLaunch = false;
}

void UI_MainMenu::readButtons() {
    // Clicks pile up while the menu is not listening, and only one screen can open.
    const MenuEntry* chosen = nullptr;
    for (const MenuEntry& entry : kEntries) {
        // takeClick is called before chosen is looked at, so later clicks are used up too. With
        // World Tour and Store both pending, World Tour opens and Store does not follow.
        if ((this->*entry.button)->takeClick() && !chosen) chosen = &entry;
    }
    if (chosen) {
        choose(chosen->next);
        if (chosen->clickCounter) AndroidKelvoInteract::FAclickNumber(*chosen->clickCounter);
    } else if (takeBackKey()) {
        GameData::Save();
        choose(NEXT_SHOW_UI_QUITGAME);
    }
}

void UI_MainMenu::choose(NextShowUI next) {
    next_show_UI = next;
    ShowNext();
}

void UI_MainMenu::ShowNext() {
    SetButtonEnable(0);
    startRoutine(startNextUIWaitTime(kPressShownSeconds, next_show_UI));
}

Routine UI_MainMenu::startNextUIWaitTime(float waitSeconds, NextShowUI next) {
    // The range test depends on the order of the NextShowUI values; a target outside the range
    // opens without the wait.
    if (next >= NEXT_SHOW_UI_WORLD_TOUR && next <= NEXT_SHOW_UI_MORE_GAMES) co_await GameSeconds{waitSeconds};
    ShowNextUI(next);
    // These two leave the menu on, so it must take clicks again.
    if (next == NEXT_SHOW_UI_MORE_GAMES || next == NEXT_SHOW_UI_RATE) {
        SetButtonEnable(1);
    } else if (next == NEXT_SHOW_UI_QUITGAME) {
        // The menu stays on behind the quit dialog but must not react to clicks.
        SetButtonEnable(0);
    } else {
        hide();
    }
}

void UI_MainMenu::ShowNextUI(NextShowUI next) {
    switch (next) {
        case NEXT_SHOW_UI_WORLD_TOUR: return uiCtrl->uiWorldTour->Show();
        case NEXT_SHOW_UI_QUICK_PLAY: return uiCtrl->uiQuickPlay->Show();
        case NEXT_SHOW_UI_MORE_GAMES: return AndroidKelvoInteract::showMoreGames();
        case NEXT_SHOW_UI_SETTINGS: return uiCtrl->uiSetting->Show();
        case NEXT_SHOW_UI_RATE: return AndroidKelvoInteract::rating();
        case NEXT_SHOW_UI_STORE: return uiStoreCreator->Show(UI_Store_Creator::WhichCall::MAIN_MEANU);
        case NEXT_SHOW_UI_QUITGAME: return uiQuitGame->show();
        case NEXT_SHOW_UI_NULL:
        case NEXT_SHOW_UI_ACHIEVEMENT: return;
    }
}

}  // namespace tennis
