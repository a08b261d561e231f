#pragma once

#include <functional>
#include <map>
#include <utility>

namespace tennis {

// Runs an added action at once while it is open, and otherwise keeps it until it opens.
class ReadyGate {
public:
    using Ticket = int;

    explicit ReadyGate(bool (*isOpen)()) : isOpen_(isOpen) {}

    Ticket add(std::function<void()> action) {
        const Ticket ticket = ++lastTicket_;
        if (!action) return ticket;
        if (isOpen_()) {
            action();
        } else {
            waiting_.emplace(ticket, std::move(action));
        }
        return ticket;
    }

    void remove(Ticket ticket) { waiting_.erase(ticket); }

    // For the owner, once the gate has opened. The queue is taken first, so no action can run twice.
    void runWaiting() {
        for (const auto& [ticket, action] : std::exchange(waiting_, {})) {
            action();
        }
    }

private:
    bool (*isOpen_)();
    std::map<Ticket, std::function<void()>> waiting_;
    Ticket lastTicket_ = 0;
};

}  // namespace tennis
