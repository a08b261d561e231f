#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"

namespace tennis {

// Plays the looping clips of the training's tap hint. The flick hints are moved by the overlay itself.
class Tranning_Ani : public Component {
public:
    enum class TranningAni { FingerMoveUp, FingerMoveDown, FingerTouch, FingerRingAni };

    static inline Handle<Tranning_Ani> AniInstance;
    static constexpr std::array<std::string_view, 3> AniName{"Trainning_finger_moveUp", "Trainning_finger_touch",
                                                             "Trainning_ring_ani"};

    Handle<Object> objectTouch, objectMoveUp, objectMoveDown, objectRing;

    void PlayAnimation(TranningAni animation);

    void onCreate() override { AniInstance = this; }
};

}  // namespace tennis
