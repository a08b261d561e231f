/*
 * Starts coroutines on a component and counts how far they get as ticks go by. The two helpers add
 * to a counter through a pointer, so the count tells which step a routine reached before it was
 * stopped, ended or failed. Starting runs a routine up to its first wait; the rest happens inside
 * tick.
 */
#include "engine/base/clock.h"
#include "support/engine_test.h"

namespace tennis {
namespace {

template <class Wait>
Routine countEvery(Wait wait, int* count) {
    for (;;) {
        // Waits before it counts, so starting alone leaves the counter at 0.
        co_await wait;
        ++*count;
    }
}

// The step is taken by value and so lives in the coroutine for as long as it is suspended. Its
// first wait lets the caller store the handle before the step uses it.
Routine runThenCount(std::function<void()> step, int* count) {
    co_await NextTick{};
    step();
    ++*count;
    co_await NextTick{};
    ++*count;
}

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        launch();
        owner = createObject("owner").add<Component>();
    }

    Handle<Component> owner;
    int count = 0;
};

TEST_F(RoutineTest, TheFirstStepRunsInsideTheStartAndMayEndThere) {
    // Takes the counter as a parameter, which the coroutine keeps; a capture would stay behind in
    // the lambda object.
    const auto endsAtOnce = [](int* steps) -> Routine {
        ++*steps;
        co_return;
    };
    EXPECT_FALSE(owner->startRoutine(endsAtOnce(&count)).isRunning());
    EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, GameWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    int realCount = 0;
    int zeroCount = 0;
    owner->startRoutine(countEvery(GameSeconds{1}, &count));
    owner->startRoutine(countEvery(RealSeconds{1}, &realCount));
    // A wait below zero resumes on the next tick, not at once: 0 after the start, 48 after 48
    // ticks.
    owner->startRoutine(countEvery(GameSeconds{-1}, &zeroCount));
    EXPECT_EQ(zeroCount, 0);

    clocks::setTimeScale(1.25f);
    // A tick is 1/60 second, so 48 of them at a scale of 1.25 make one game second, and 47 fall
    // short.
    tick(47);
    EXPECT_EQ(count, 0);
    tick();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(zeroCount, 48);

    clocks::setTimeScale(0);
    tick(132);
    EXPECT_EQ(count, 1);
    // Real time ran on while the scale was 0: 48 + 132 ticks are 3 seconds.
    EXPECT_EQ(realCount, 3);
}

TEST_F(RoutineTest, AStepThatEndsItsOwnRoutineStillFinishes) {
    RoutineHandle handle;
    const std::vector<std::function<void()>> endings{
        [&] { handle.stop(); },
        [&] { owner->stopRoutines("named"); },
        [&] { owner->stopAllRoutines(); },
        [&] { owner->object().setActive(false), owner->object().setActive(true); },
        [&] { owner->object().destroy(); },
    };
    // Destroying the owner comes last, as the other endings need it alive.
    for (const auto& end : endings) {
        count = 0;
        handle = owner->startRoutine(runThenCount(end, &count), "named");
        tick(3);
        // The count after the step is reached, the one after the next wait is not.
        EXPECT_EQ(count, 1);
        EXPECT_FALSE(handle.isRunning());
    }
}

TEST_F(RoutineTest, StoppingSparesOtherNamesAndOtherComponents) {
    Component& neighbour = owner->object().add<Component>();
    const RoutineHandle named = owner->startRoutine(countEvery(NextTick{}, &count), "a");
    const RoutineHandle other = owner->startRoutine(countEvery(NextTick{}, &count), "b");
    const RoutineHandle neighbours = neighbour.startRoutine(countEvery(NextTick{}, &count), "a");

    owner->stopRoutines("a");
    // Disabling the component leaves its routines running, unlike deactivating the object.
    owner->setEnabled(false);
    EXPECT_FALSE(named.isRunning());
    EXPECT_TRUE(other.isRunning());
    owner->stopAllRoutines();
    tick();
    EXPECT_TRUE(neighbours.isRunning());
    EXPECT_EQ(count, 1);

    owner->object().setActive(false);
    EXPECT_FALSE(neighbour.startRoutine(countEvery(NextTick{}, &count)).isRunning());
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsAsPartOfItsCaller) {
    const auto outer = [](int* steps) -> Routine {
        co_await runThenCount([] {}, steps);
        *steps += 10;
        co_await runThenCount([] { throw std::runtime_error("broken"); }, steps);
        *steps += 100;
    };
    const RoutineHandle handle = owner->startRoutine(outer(&count));
    tick(2);
    // The inner routine counts 2, and the caller adds its 10 within the same tick.
    EXPECT_EQ(count, 12);
    tick(3);
    // The exception comes before the inner count and ends the caller too, so neither 1 nor 100 is
    // added.
    EXPECT_EQ(count, 12);
    EXPECT_FALSE(handle.isRunning());
    EXPECT_TRUE(log.contains("broken"));
}

}  // namespace
}  // namespace tennis
