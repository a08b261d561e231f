#pragma once

#include "engine/scene/component.h"

namespace tennis {

class UI_Background;
class UI_GameLoading;
class UI_MainMenu;
class UI_QuickPlay;
class UI_ServeReady;
class UI_Setting;
class UI_WorldTour;

// Switches every screen off and opens the one that the previous scene asked for.
class UI_Control : public Component {
public:
    enum class loadFirstUI {
        FIRST_UI_MAIN_MENU,
        FIRST_UI_QUICK_PLAY,
        FIRST_UI_WORLD_TOUR,
        FIRST_UI_WORLD_TOUR_CONTINUE_NEXT_MATCH,
    };

    static inline Handle<UI_Control> instance;
    static inline loadFirstUI loadMainFirstUI = loadFirstUI::FIRST_UI_MAIN_MENU;

    // The parent of every screen. It comes earlier in the scene, so the screens are complete when one is opened.
    Handle<Object> screens;
    Handle<UI_MainMenu> uiMainMenu;
    Handle<UI_ServeReady> uiServeReady;
    Handle<UI_QuickPlay> uiQuickPlay;
    Handle<UI_WorldTour> uiWorldTour;
    Handle<UI_Setting> uiSetting;
    Handle<UI_GameLoading> uiGameLoading;
    Handle<UI_Background> uiBackground;

    static void playMenuMusic();

    void onCreate() override;

private:
    void showFirstScreen();
};

}  // namespace tennis
