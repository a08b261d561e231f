/*
 * Runs timed coroutines by polling. Each co_await stores either a wait or an inner routine in the
 * promise and suspends; step, called by the scheduler, looks at what is stored and resumes the
 * frame when nothing holds it back. An inner routine is owned by the frame that awaits it and is
 * destroyed with it.
 */
#include "engine/scene/routine.h"

#include "engine/base/clock.h"
#include "engine/scene/scheduler.h"

namespace tennis {
namespace {

// A wait of a whole number of ticks must not last one more because of rounding.
constexpr double kToleranceSeconds = 1e-6;

double now(Routine::Wait::Clock clock) {
    return clock == Routine::Wait::Clock::Game ? clocks::gameTime() : clocks::realTime();
}

Routine::Wait waitFor(Routine::Wait::Clock clock, float seconds) {
    return {.clock = clock, .until = now(clock) + (seconds > 0 ? seconds : 0), .firstTick = clocks::tickCount() + 1};
}

}  // namespace

bool Routine::Wait::isOver() const {
    return clocks::tickCount() >= firstTick && now(clock) + kToleranceSeconds >= until;
}

std::suspend_always Routine::promise_type::await_transform(GameSeconds time) {
    wait = waitFor(Wait::Clock::Game, time.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds time) {
    wait = waitFor(Wait::Clock::Real, time.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextTick) {
    return await_transform(RealSeconds{0});
}

std::suspend_always Routine::promise_type::await_transform(Routine routine) {
    // The inner routine does not run here; the loop in step starts it right after this suspension.
    inner = std::make_unique<Routine>(std::move(routine));
    return {};
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

void Routine::step() {
    promise_type& promise = frame_.promise();
    while (!isDone()) {
        if (promise.inner) {
            // An exception in the inner routine leaves through here to the scheduler, so the
            // awaiting body cannot catch it.
            promise.inner->step();
            if (!promise.inner->isDone()) return;
            promise.inner.reset();
        } else if (!promise.wait.isOver()) {
            return;
        }
        frame_.resume();
    }
}

bool RoutineHandle::isRunning() const {
    const auto routine = routine_.lock();
    return routine && !routine->ended;
}

void RoutineHandle::stop() {
    if (const auto routine = routine_.lock()) routine->ended = true;
}

}  // namespace tennis
