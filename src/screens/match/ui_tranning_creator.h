#pragma once

#include "engine/scene/component.h"
#include "match/flow/training_guide.h"
#include "ui_toolkit/ui_creator.h"

namespace tennis {

class UI_Playing_Controller;

// Makes the training overlay when it is wanted, and passes the match's cues on to it.
class UI_Tranning_Creator : public Component, public TrainingGuide {
public:
    UICreator creator;

    void Show(UI_Playing_Controller& root);
    void Hide();
    bool isShowing() const;

    void StartCurrentStep(TranningStep step) override;
    void StopLastStep() override;
    bool readsTouch() const override;

    void onCreate() override { plugIn(); }

private:
    bool ensureOverlay();
};

}  // namespace tennis
