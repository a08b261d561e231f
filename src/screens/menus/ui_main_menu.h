/*
 * Declares the main menu: its buttons, the screens it opens and the next screen it has been asked
 * for. Other screens call back into it: the quit question switches its buttons off while open and
 * on again after a "no", and leaving quick play calls show().
 */
#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

class MyButton;
class UI_Background;
class UI_Control;
class UI_QuitGame;
class UI_Store_Creator;

class UI_MainMenu : public Component {
public:
    enum class NextShowUI {
        NEXT_SHOW_UI_NULL,
        NEXT_SHOW_UI_WORLD_TOUR,
        NEXT_SHOW_UI_QUICK_PLAY,
        NEXT_SHOW_UI_MORE_GAMES,
        NEXT_SHOW_UI_SETTINGS,
        NEXT_SHOW_UI_RATE,
        NEXT_SHOW_UI_STORE,
        NEXT_SHOW_UI_ACHIEVEMENT,
        NEXT_SHOW_UI_QUITGAME,
    };

    static constexpr std::string_view OverlayAdId = "overlay_ui";
    // Static, so the request belongs to no single menu object: it outlives the component and keeps
    // its value until something sets it again.
    static inline NextShowUI next_show_UI = NextShowUI::NEXT_SHOW_UI_NULL;

    Handle<UI_Control> uiCtrl;
    Handle<UI_Store_Creator> uiStoreCreator;
    Handle<UI_Background> uiBackground;
    Handle<UI_QuitGame> uiQuitGame;
    Handle<MyButton> btWorldTour, btQuickPlay, btMoreGame, btSetting, btRate, btStore;
    Vec4 overlayAdAnchor{0.75f, 0.62f, 1, 0.92f};
    float time = 0;  // real time at which the launch wait began, and then at which it ended

    void show();
    void hide();
    void SetButtonEnable(int enable);
    void ShowNext();
    void ShowNextUI(NextShowUI next);
    void UpdateOverlayAd();

    void onStart() override;
    void onUpdate() override;
    void onDisable() override;

private:
    Routine startNextUIWaitTime(float waitSeconds, NextShowUI next);
    void waitForLaunch();
    void readButtons();
    void choose(NextShowUI next);
};

}  // namespace tennis
