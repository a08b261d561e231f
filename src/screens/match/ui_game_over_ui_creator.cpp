/*
 * Builds the panels on first use and reuses them afterwards; when creation fails nothing is shown,
 * and destroying them clears the instance so that a later Show() builds them again.
 */
#include "screens/match/ui_game_over_ui_creator.h"

#include "engine/scene/object.h"
#include "screens/match/game_over_ui.h"

namespace tennis {

void UI_GameOver_UI_Creator::Show() {
    object().setActive(true);
    if (GameOver_UI::instance || creator.createUI(object(), "UI/GameOver_UI")) {
        GameOver_UI::instance->Show(*uiPlayingCtrl);
    }
}

void UI_GameOver_UI_Creator::DestroyObject() {
    creator.desdroyUI();
    GameOver_UI::instance = nullptr;
}

}  // namespace tennis
