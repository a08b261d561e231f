/*
 * Turns posted events into touch and button states that hold still for a whole tick. beginTick()
 * ages the old states, passes new events through the interceptor into `queued`, and applies what
 * it can. An event that would hide a change not yet seen stays queued, so even a press and release
 * posted together are each visible for a tick.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace tennis::input {
namespace {

using Kind = InputEvent::Kind;

// wentDown and wentUp last one tick and are never both set.
struct ButtonState {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
};

std::vector<InputEvent> posted;
std::vector<InputEvent> queued;  // past the interceptor, waiting for a tick of their own
std::function<bool(const InputEvent&)> interceptor;
std::vector<Touch> activeTouches;
std::array<ButtonState, 3> buttons;
Vec2 pointer{0};

ButtonState& stateOf(Button button) {
    return buttons[static_cast<std::size_t>(button)];
}

bool isButtonEvent(const InputEvent& event) {
    return event.kind == Kind::ButtonDown || event.kind == Kind::ButtonUp;
}

// Events from one source must keep their order; those from different sources may overtake each
// other.
bool haveSameSource(const InputEvent& a, const InputEvent& b) {
    if (isButtonEvent(a) != isButtonEvent(b)) return false;
    return isButtonEvent(a) ? a.button == b.button : a.finger == b.finger;
}

bool isOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

// These answer false when the event has to wait for a later tick.

bool applyToButton(Button button, bool down) {
    ButtonState& state = stateOf(button);
    if (state.wentDown || state.wentUp) return false;
    // A repeated down or up changes nothing and is simply used up.
    if (state.held != down) state = {.held = down, .wentDown = down, .wentUp = !down};
    return true;
}

bool applyToKnownTouch(Touch& touch, const InputEvent& event) {
    // A beginning or an end must be seen for a full tick before the same finger does anything
    // else.
    if (touch.phase == TouchPhase::Began || isOver(touch)) return false;
    // A cancel carries no useful position. Several moves in one tick add up: from 10 to 14 to 20
    // gives a delta of 10.
    if (event.kind != Kind::TouchCancel && event.position != touch.position) {
        touch.delta += event.position - touch.position;
        touch.position = event.position;
        touch.phase = TouchPhase::Moved;
    }
    if (event.kind == Kind::TouchDown || event.kind == Kind::TouchMove) return true;
    // A touch that has moved shows the move first. The waiting release finds it stationary in the
    // next tick and ends it there.
    if (touch.phase == TouchPhase::Moved) return false;
    touch.phase = event.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Cancelled;
    return true;
}

bool apply(const InputEvent& event) {
    if (isButtonEvent(event)) return applyToButton(event.button, event.kind == Kind::ButtonDown);
    const auto touch = std::ranges::find(activeTouches, event.finger, &Touch::finger);
    if (touch != activeTouches.end()) return applyToKnownTouch(*touch, event);

    // Only a down starts a touch. Other events of an unknown finger are dropped, though a mouse
    // move still carries the pointer along.
    if (event.kind == Kind::TouchDown) activeTouches.push_back({.finger = event.finger, .position = event.position});
    if (event.finger == InputEvent::kMouseFinger && event.kind != Kind::TouchCancel) pointer = event.position;
    return true;
}

void admitPosted() {
    // Taking the list first means that whatever the interceptor posts waits for the next tick.
    for (const InputEvent& event : std::exchange(posted, {})) {
        // A copy, because the interceptor may take itself away.
        if (const auto intercept = interceptor; !intercept || !intercept(event)) {
            queued.push_back(event);
        } else if (isButtonEvent(event)) {
            // A button whose event was intercepted is let go without reporting wentUp.
            stateOf(event.button) = {};
        } else {
            // The finger may already be down, so its touch is cancelled rather than left hanging.
            // For an unknown finger this does nothing.
            queued.push_back({.kind = Kind::TouchCancel, .finger = event.finger});
        }
    }
}

void ageLastTick() {
    // Has to come before the phases are reset, or finished touches would turn stationary and stay.
    std::erase_if(activeTouches, isOver);
    for (Touch& touch : activeTouches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    for (ButtonState& button : buttons) {
        button = {.held = button.held};
    }
}

// Runs after the events are applied, so that the mouse button mirrors this tick's phase of the
// mouse's touch.
void followMouseTouch() {
    const auto touch = std::ranges::find(activeTouches, InputEvent::kMouseFinger, &Touch::finger);
    if (touch == activeTouches.end()) return;
    pointer = touch->position;
    stateOf(Button::Mouse) = {
        .held = !isOver(*touch), .wentDown = touch->phase == TouchPhase::Began, .wentUp = isOver(*touch)};
}

}  // namespace

std::span<const Touch> touches() {
    return activeTouches;
}

int touchCount() {
    return static_cast<int>(activeTouches.size());
}

Vec2 mousePosition() {
    return pointer;
}

bool wentDown(Button button) {
    return stateOf(button).wentDown;
}

bool isHeld(Button button) {
    return stateOf(button).held;
}

bool wentUp(Button button) {
    return stateOf(button).wentUp;
}

// Hides this tick's press or release from later readers, while isHeld() stays as it was.
void consume(Button button) {
    stateOf(button) = {.held = isHeld(button)};
}

void post(const InputEvent& event) {
    posted.push_back(event);
}

void setInterceptor(std::function<bool(const InputEvent&)> newInterceptor) {
    interceptor = std::move(newInterceptor);
}

void beginTick() {
    ageLastTick();
    admitPosted();
    for (const InputEvent& event : std::exchange(queued, {})) {
        // Without this, a later event could slip past one that is waiting. Down, up and down again
        // of one finger, posted together, take three ticks.
        const bool isBehindAnother =
            std::ranges::any_of(queued, [&event](const InputEvent& waiting) { return haveSameSource(event, waiting); });
        if (isBehindAnother || !apply(event)) queued.push_back(event);
    }
    followMouseTouch();
}

// Touches end through queued cancels, so readers see them as cancelled in the next tick, and the
// mouse button follows its touch. Play and Back are cleared at once, without wentUp.
void releaseAll() {
    posted.clear();
    queued.clear();
    for (const Touch& touch : activeTouches) {
        queued.push_back({.kind = Kind::TouchCancel, .finger = touch.finger});
    }
    stateOf(Button::Play) = {};
    stateOf(Button::Back) = {};
}

}  // namespace tennis::input
