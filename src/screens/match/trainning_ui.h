#pragma once

#include <array>
#include <string_view>

#include "engine/base/math.h"
#include "match/flow/training_guide.h"
#include "ui_toolkit/mono_instance.h"

namespace tennis {

class GUIText;
class GUITexture;
class UI_Playing_Controller;
class UI_Tranning_Creator;

// Teaches the gestures in the first match. Each lesson waits, with time stopped where the ball is in the air, until
// the right gesture comes, and then hands it to the stroke logic.
class Trainning_UI : public MonoInstance<Trainning_UI> {
public:
    using TranningStep = TrainingGuide::TranningStep;

    static constexpr int stepNumber = 7;
    static constexpr std::array<std::string_view, stepNumber> words{
        "",
        "You can tap anywhere to stop camera move.",
        "Step 1 of Serve: Tap anywhere to toss the ball",
        "Step 2 of Serve: Flick towards the direction you want to hit the ball.",
        "Flick up to Flat Strike the ball.",
        "Flick down to Slice the ball.",
        "Tap anywhere to begin match.",
    };

    static inline TranningStep currentState = TranningStep::NULL_;  // the step that waits for its gesture

    Handle<UI_Playing_Controller> uiPlayCtrl;
    Handle<UI_Tranning_Creator> uiTranning;
    Handle<GUITexture> objectBackground;
    Handle<GUIText> showWords;
    Handle<Object> objectTouch, objectMoveUp_serve, objectMoveUp_hit, objectMoveDown;
    Handle<Object> objectFingerUp_serve, objectFingerUp_Hit, objectFingerDown;

    // Viewport units.
    Vec3 fingerUpServeStartPos, fingerUpServeEndPos;
    Vec3 fingerUpHitStartPos, fingerUpHitEndPos;
    Vec3 fingerDownStartPos, fingerDownEndPos;

    Vec3 touchStartPosition, touchEndPosition;  // pixels
    bool touchEnd = false;

    void Show(UI_Playing_Controller& root, UI_Tranning_Creator& creator);
    void Hide();
    void StopLastStep();
    void StartCurrentStep(TranningStep step);
    void DealWithTrainningOver();

    void onStart() override;
    void onUpdate() override;

private:
    void showBackgroundAndWords();
    void showStep(TranningStep step, const Handle<Object>& hint);
    Routine offerToSkipWalkOn();
    Routine freezeAfterToss();
    void readGesture();
    void moveFinger();
    void actOnGesture();
    void handOver();
    void resume();
};

}  // namespace tennis
