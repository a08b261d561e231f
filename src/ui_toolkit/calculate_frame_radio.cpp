/*
 * Counts updates over a stretch of game time and draws the resulting rate as a label.
 */
#include "ui_toolkit/calculate_frame_radio.h"

#include <fmt/core.h>

#include "engine/base/clock.h"
#include "engine/render/painter.h"

namespace tennis {

void CalculateFrameRadio::onUpdate() {
    timeLeft -= clocks::gameDelta();
    ++tempFrames;
    if (timeLeft > 0) return;
    // With an interval of 0.5, 30 updates give 30 / 0.5 = 60.
    frames = static_cast<float>(tempFrames) / updateInterval;
    tempFrames = 0;
    timeLeft = updateInterval;
}

void CalculateFrameRadio::onInterfacePass(Painter& painter) {
    painter.drawLabel({0, 0, 100, 100}, fmt::format("{}", frames), {});
}

}  // namespace tennis
