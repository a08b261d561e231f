#pragma once

#include "engine/scene/component.h"

namespace tennis {

// Shows the rate of updates in the top left corner.
class CalculateFrameRadio : public Component {
public:
    float updateInterval = 0.5f;  // seconds
    float frames = 0;             // per second
    int tempFrames = 0;
    float timeLeft = 0;

    void onStart() override { timeLeft = updateInterval; }
    void onUpdate() override;
    void onInterfacePass(Painter& painter) override;
};

}  // namespace tennis
