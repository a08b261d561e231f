#pragma once

#include <optional>

#include "engine/runtime/display.h"
#include "engine/runtime/tick_pacer.h"

union SDL_Event;

namespace tennis {

// With a mouse, a flick of a third of the window's height is a neutral stroke.
inline float mouseDpi(int screenHeight) {
    return static_cast<float>(screenHeight) / 4.5f;
}

// Runs the game in its window at the pace of the wall clock.
class WindowLoop {
public:
    WindowLoop(Runtime& runtime, Display& display, bool dpiFollowsDevice);

    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindow(int change);
    std::optional<InputEvent> translate(const SDL_Event& event) const;
    InputEvent touchEvent(InputEvent::Kind kind, int finger, Vec2 windowPoint) const;
    void noteDevice(const InputEvent& event);
    void runTick();
    void runFrame();
    void showFrame();

    Runtime& runtime_;
    Display& display_;
    bool dpiFollowsDevice_;
    TickPacer pacer_;
    double pausedSince_ = 0;
    double pausedSeconds_ = 0;
    int undrawnTicks_ = 0;
};

}  // namespace tennis
