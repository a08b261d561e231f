/*
 * Drives the runtime from SDL's events and the wall clock. Each pass of run drains the event
 * queue: input is translated to screen coordinates and queued in the pacer with its time, while
 * window changes pause or resume the game. Unless paused, runFrame then lets the pacer run the
 * ticks that are due, and either draws or sleeps until the next one. Undrawn ticks are counted, so
 * frames can be rarer than ticks.
 */
#include "engine/runtime/window_loop.h"

#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/base/clock.h"
#include "engine/base/screen.h"
#include "engine/scene/world.h"

namespace tennis {
namespace {

using Kind = InputEvent::Kind;

// Bounds how long a quit that comes without an SDL event can go unnoticed during a pause.
constexpr int kPausedWaitMilliseconds = 100;

double now() {
    return static_cast<double>(SDL_GetTicks64()) / 1000;
}

// Time stamps are only 32 bits wide, so they are read as an age.
double timeOf(const SDL_Event& event) {
    // The unsigned subtraction survives the wrap: a stamp of 4294967290 read at 5 is 11 ms old.
    return now() - static_cast<double>(SDL_GetTicks() - event.common.timestamp) / 1000;
}

std::optional<InputEvent> keyEvent(const SDL_KeyboardEvent& key) {
    if (key.repeat) return std::nullopt;
    const Kind kind = key.state == SDL_PRESSED ? Kind::ButtonDown : Kind::ButtonUp;
    switch (key.keysym.sym) {
        case SDLK_SPACE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return InputEvent{.kind = kind, .button = Button::Play};
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return InputEvent{.kind = kind, .button = Button::Back};
        default: return std::nullopt;
    }
}

}  // namespace

WindowLoop::WindowLoop(Runtime& runtime, Display& display, bool dpiFollowsDevice)
    : runtime_(runtime), display_(display), dpiFollowsDevice_(dpiFollowsDevice), pacer_(now()) {}

void WindowLoop::run() {
    while (!isQuitRequested()) {
        // With a null event the wait leaves what arrived in the queue, for the poll below.
        if (runtime_.isPaused()) SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            handle(event);
        }
        if (!runtime_.isPaused()) runFrame();
    }
}

void WindowLoop::runTick() {
    const std::string scene = activeSceneName();
    // The paused time is handed over once; the exchange leaves zero for later ticks.
    runtime_.tick(std::exchange(pausedSeconds_, 0));
    // A player who leaves during a long load is noticed only once the new scene has set itself up and can save.
    if (activeSceneName() != scene) runtime_.tick();
}

void WindowLoop::runFrame() {
    const int ticks = pacer_.runDueTicks(now(), [this] { runTick(); });
    undrawnTicks_ += ticks;
    // The half tick keeps rounding from putting a frame off. At a target of 30, one tick gives 1.5
    // / 60 * 30 = 0.75 and waits, two give 1.25 and draw.
    const double undrawnSeconds = (undrawnTicks_ + 0.5) * clocks::kTickSeconds;
    // A screen lays itself out in its start steps, and would flicker if it were shown before them.
    const bool isHalfBuilt = undrawnTicks_ < TickPacer::kMaxTicksPerFrame && World::get().hasPendingStartSteps();

    if (ticks > 0 && undrawnSeconds * clocks::targetFrameRate() >= 1 && !isHalfBuilt) {
        showFrame();
    } else {
        std::this_thread::sleep_for(std::chrono::duration<double>(pacer_.secondsToNextTick(now())));
    }
}

void WindowLoop::showFrame() {
    display_.draw();
    display_.present();
    undrawnTicks_ = 0;
}

void WindowLoop::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        requestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindow(event.window.event);
    } else if (const auto input = translate(event); input && !runtime_.isPaused()) {
        noteDevice(*input);
        pacer_.add(timeOf(event), *input);
    }
}

void WindowLoop::handleWindow(int change) {
    const bool leaves = change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_MINIMIZED;
    const bool returns = change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_RESTORED;
    // Lost focus and minimizing may both be reported for one departure; the second finds the game
    // paused and leaves pausedSince_ alone.
    if (leaves && !runtime_.isPaused()) {
        runtime_.setFocused(false);
        runtime_.setPaused(true);
        pausedSince_ = now();
    } else if (returns && runtime_.isPaused()) {
        pausedSeconds_ += now() - pausedSince_;
        // A fresh pacer drops input still queued from before the pause, and spares the return up
        // to six catch-up ticks.
        pacer_ = TickPacer(now());
        runtime_.setPaused(false);
        runtime_.setFocused(true);
    } else if (change == SDL_WINDOWEVENT_EXPOSED && runtime_.isPaused()) {
        // runFrame rests during a pause, so an uncovered window is repainted here.
        showFrame();
    }
}

std::optional<InputEvent> WindowLoop::translate(const SDL_Event& event) const {
    const auto mouse = [this](Kind kind, Sint32 x, Sint32 y) {
        return touchEvent(kind, InputEvent::kMouseFinger, Vec2(x, y));
    };
    // SDL gives finger positions as fractions of the window, unlike the mouse's.
    const auto finger = [&](Kind kind) {
        return touchEvent(kind, static_cast<int>(event.tfinger.fingerId & 0xffff),
                          Vec2(event.tfinger.x, event.tfinger.y) * display_.windowSize());
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return mouse(event.button.state == SDL_PRESSED ? Kind::TouchDown : Kind::TouchUp, event.button.x,
                         event.button.y);
        case SDL_MOUSEMOTION: return mouse(Kind::TouchMove, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN: return finger(Kind::TouchDown);
        case SDL_FINGERMOTION: return finger(Kind::TouchMove);
        case SDL_FINGERUP: return finger(Kind::TouchUp);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return keyEvent(event.key);
        default: return std::nullopt;
    }
}

// A window manager may force another size on the window. The picture then sits in its middle, scaled to fit.
InputEvent WindowLoop::touchEvent(Kind kind, int finger, Vec2 windowPoint) const {
    // The larger ratio belongs to the side that the picture fills. For a 1280x720 screen in a
    // 1600x1200 window the ratios are 0.8 and 0.6; a click at (800, 150) is 450 above the middle,
    // 360 after scaling, and lands on (640, 720), the picture's top edge.
    const Vec2 window = display_.windowSize();
    const Vec2 ratio = screen::size() / window;
    const Vec2 fromMiddle = Vec2(windowPoint.x, window.y - windowPoint.y) - window / 2.0f;
    return {
        .kind = kind, .finger = finger, .position = screen::size() / 2.0f + fromMiddle * std::max(ratio.x, ratio.y)};
}

void WindowLoop::noteDevice(const InputEvent& event) {
    // Only a press switches the dpi, so a mouse that merely moves does not undo the touch screen's
    // value.
    if (!dpiFollowsDevice_ || event.kind != Kind::TouchDown) return;
    const bool isMouse = event.finger == InputEvent::kMouseFinger;
    screen::configure(screen::width(), screen::height(),
                      isMouse ? mouseDpi(screen::height()) : display_.touchScreenDpi());
}

}  // namespace tennis
