#pragma once

#include <deque>
#include <functional>

#include "engine/input/input.h"

namespace tennis {

// Turns the wall clock into fixed ticks, and hands each input event to the tick in which it happened.
// All times are seconds on one clock.
class TickPacer {
public:
    static constexpr int kMaxTicksPerFrame = 6;

    explicit TickPacer(double now) : nextTick_(now) {}

    void add(double time, const InputEvent& event) { events_.push_back({time, event}); }

    // Runs the ticks that are due and answers how many. Time that it cannot catch up with is dropped.
    int runDueTicks(double now, const std::function<void()>& tick);

    double secondsToNextTick(double now) const { return nextTick_ - now; }

private:
    struct TimedEvent {
        double time;
        InputEvent event;
    };

    double nextTick_;
    std::deque<TimedEvent> events_;
};

}  // namespace tennis
