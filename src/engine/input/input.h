#pragma once

#include <functional>
#include <span>

#include "engine/base/math.h"

namespace tennis {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// Every touch shows Began, any Moved and Ended on separate ticks, and reaches its last position before it ends.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};  // pixels from the bottom left
    Vec2 delta{0};     // since the last tick
};

enum class Button {
    Mouse,  // the left button, which is also one of the touches while it is down
    Play,   // Space or Enter
    Back,   // Escape, or the device's back key
};

struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, ButtonDown, ButtonUp };
    static constexpr int kMouseFinger = -1;

    Kind kind = Kind::TouchDown;
    int finger = 0;
    Vec2 position{0};
    Button button = Button::Play;
};

// What the player did, as the current tick sees it.
namespace input {

std::span<const Touch> touches();  // oldest first
int touchCount();
Vec2 mousePosition();
bool wentDown(Button button);
bool isHeld(Button button);
bool wentUp(Button button);

// Makes wentDown and wentUp answer false for the rest of the tick, so that one press acts on one screen only.
void consume(Button button);

// Queues an event for the coming ticks.
void post(const InputEvent& event);

// Lets whatever covers the game see events first. Those for which it answers true never reach the game; a touch whose
// beginning it took stays unknown to the game, and one that the game already has is cancelled.
void setInterceptor(std::function<bool(const InputEvent&)> interceptor);

// For the runtime.
void beginTick();
void releaseAll();

}  // namespace input

}  // namespace tennis
