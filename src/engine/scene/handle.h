#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace tennis {

// Thrown by the use of an empty handle. The engine logs it and ends the step that was running.
class MissingTarget : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The base of everything that a handle can refer to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() = default;

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<void> life_ = std::make_shared<char>();
};

// Refers to an object or a component without owning it, and reads as empty once the target is destroyed.
// A field of this type needs only a forward declaration of T.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target) life_ = static_cast<const Tracked*>(target)->life_;
    }
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U& target) : Handle(static_cast<T*>(&target)) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator*() const {
        if (life_.expired()) throw MissingTarget("use of an object that is missing or destroyed");
        return *target_;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace tennis
