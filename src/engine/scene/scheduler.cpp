/*
 * Steps routines by index and only marks the ones that end, so that a step may start or stop
 * routines while the list is being walked. Marked entries leave the list in forgetEnded, after the
 * walk or when World frees components.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/scene.h"

namespace tennis {
namespace {

void step(RunningRoutine& running) {
    // Stays false when the step throws, so a failed routine ends like a finished one.
    bool goesOn = false;
    runGuarded([&] {
        running.routine.step();
        goesOn = !running.routine.isDone();
    });
    if (!goesOn) running.ended = true;
}

}  // namespace

RoutineHandle Scheduler::start(const Component& owner, Routine routine, std::string_view name) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine), &owner, std::string(name));
    routines_.push_back(running);
    step(*running);
    return RoutineHandle(running);
}

void Scheduler::stopWhere(const std::function<bool(const RunningRoutine&)>& matches) {
    for (const auto& running : routines_) {
        if (!running->ended && matches(*running)) running->ended = true;
    }
}

void Scheduler::stepAll() {
    // Routines that these steps start have had their first step already.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        if (!routines_[i]->ended) step(*routines_[i]);
    }
    forgetEnded();
}

void Scheduler::forgetEnded() {
    // Must not run from within the loop of stepAll, which counts on no entry being removed until
    // it is done.
    std::erase_if(routines_, [](const auto& running) { return running->ended; });
}

}  // namespace tennis
