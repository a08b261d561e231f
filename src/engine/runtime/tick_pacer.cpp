#include "engine/runtime/tick_pacer.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace tennis {
namespace {

// A frame that arrives this much early still gets its tick, or a 60 Hz display would alternate none and two.
constexpr double kEarlySeconds = 0.002;

}  // namespace

int TickPacer::runDueTicks(double now, const std::function<void()>& tick) {
    const double horizon = now + kEarlySeconds;
    nextTick_ = std::max(nextTick_, now - (kMaxTicksPerFrame - 1) * clocks::kTickSeconds);

    int count = 0;
    for (; nextTick_ <= horizon; ++count) {
        const double tickTime = nextTick_;
        nextTick_ += clocks::kTickSeconds;
        // The frame's last tick takes all that is left, so that no event waits for the next frame.
        const double eventsUntil = nextTick_ > horizon ? horizon : tickTime;
        for (; !events_.empty() && events_.front().time <= eventsUntil; events_.pop_front()) {
            input::post(events_.front().event);
        }
        tick();
    }
    return count;
}

}  // namespace tennis
