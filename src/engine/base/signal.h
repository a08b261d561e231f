#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tennis {

// Keeps a listener connected for as long as it lives.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<void> listener) : listener_(std::move(listener)) {}

    void disconnect() { listener_.reset(); }
    explicit operator bool() const { return listener_ != nullptr; }

private:
    std::shared_ptr<void> listener_;
};

// Calls its listeners in the order in which they connected. A listener may connect and disconnect while it is called.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Connection connect(Listener listener) {
        std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
        auto owned = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(owned);
        return Connection(std::move(owned));
    }

    void emit(Args... args) const {
        for (const auto listeners = listeners_; const auto& entry : listeners) {
            if (const auto listener = entry.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

}  // namespace tennis
