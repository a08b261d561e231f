/*
 * Builds the in-match display on the first Show and reuses it through the static instance pointer;
 * DestroyObject clears that pointer after tearing the display down, so a later Show builds a new
 * one.
 */
#include "screens/match/ui_playing_creator.h"

#include "engine/scene/object.h"
#include "screens/match/playing_ui.h"

namespace tennis {

void UI_Playing_Creator::Show(UI_Playing_Controller& root) {
    object().setActive(true);
    if (Playing_UI::uiPlayingInstance || creator.createUI(object(), "UI/Playing_UI")) {
        Playing_UI::uiPlayingInstance->Show(root);
    }
}

void UI_Playing_Creator::Hide() {
    if (Playing_UI::uiPlayingInstance) Playing_UI::uiPlayingInstance->Hide();
}

void UI_Playing_Creator::DestroyObject() {
    creator.desdroyUI();
    Playing_UI::uiPlayingInstance = nullptr;
    MatchDisplay::unplug();
}

}  // namespace tennis
