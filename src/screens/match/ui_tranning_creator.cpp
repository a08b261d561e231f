/*
 * Builds the training overlay on demand and passes the match's cues to it, so a cue that comes
 * before Show creates the overlay as well.
 */
#include "screens/match/ui_tranning_creator.h"

#include "engine/scene/object.h"
#include "screens/match/trainning_ui.h"

namespace tennis {

bool UI_Tranning_Creator::ensureOverlay() {
    return Trainning_UI::instance || creator.createUI(object(), "UI/Trainning_UI");
}

void UI_Tranning_Creator::Show(UI_Playing_Controller& root) {
    object().setActive(true);
    if (ensureOverlay()) Trainning_UI::instance->Show(root, *this);
}

void UI_Tranning_Creator::Hide() {
    creator.desdroyUI();
}

bool UI_Tranning_Creator::isShowing() const {
    return object().activeSelf();
}

void UI_Tranning_Creator::StartCurrentStep(TranningStep step) {
    if (ensureOverlay()) Trainning_UI::instance->StartCurrentStep(step);
}

void UI_Tranning_Creator::StopLastStep() {
    if (ensureOverlay()) Trainning_UI::instance->StopLastStep();
}

// Only looks and never builds: the step is static and can be read with no overlay, so the instance
// is tested first.
bool UI_Tranning_Creator::readsTouch() const {
    return Trainning_UI::instance && Trainning_UI::currentState == TranningStep::step3_Serve_ThrowTennis;
}

}  // namespace tennis
