#pragma once

#include "match/flow/seam.h"

namespace tennis {

// The overlay that teaches the gestures. The match tells it when the moment for each lesson has come.
class TrainingGuide : public Seam<TrainingGuide> {
public:
    enum class TranningStep {
        step1_ShowStopWords,
        step2_StopWalking,
        step3_Serve_ThrowTennis,
        step4_Serve_HitTennis,
        step5_MoveUp,
        step6_MoveDown,
        step7_Finish,
        NULL_,
    };

    virtual void StartCurrentStep(TranningStep step) = 0;
    virtual void StopLastStep() = 0;
    // While it does, the match leaves the touches alone and takes the gesture that the guide hands over.
    virtual bool readsTouch() const = 0;

protected:
    ~TrainingGuide() = default;
};

}  // namespace tennis
