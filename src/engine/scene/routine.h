#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>

namespace tennis {

// Things a routine can wait for. Every wait lasts at least until the next tick; a negative time counts as zero.
struct GameSeconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
struct NextTick {};

// A timed step, written as a coroutine and run by Component::startRoutine. It waits with `co_await GameSeconds{t}`,
// `RealSeconds{t}` or `NextTick{}`, and runs another routine as part of itself with `co_await other()`.
// Take parameters by value, and do not write a routine as a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct Wait {
        enum class Clock { Game, Real };
        Clock clock = Clock::Game;
        double until = 0;
        std::uint64_t firstTick = 0;

        bool isOver() const;
    };

    struct promise_type {
        Wait wait;
        std::unique_ptr<Routine> inner;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(GameSeconds time);
        std::suspend_always await_transform(RealSeconds time);
        std::suspend_always await_transform(NextTick);
        std::suspend_always await_transform(Routine routine);
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // For the scheduler: runs until the next wait that is not over, or to the end.
    void step();
    bool isDone() const { return frame_.done(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

struct RunningRoutine;

// Refers to a started routine. It is empty from the start when the routine ended within the call that started it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    bool isRunning() const;
    void stop();

private:
    std::weak_ptr<RunningRoutine> routine_;
};

}  // namespace tennis
