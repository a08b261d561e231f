#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace tennis {

class Component;

// Stopping only marks a routine. Its frame is freed later, so that a step may stop the routine that it belongs to.
struct RunningRoutine {
    Routine routine;
    const Component* owner;
    std::string name;
    bool ended = false;
};

// Steps the started routines, oldest first.
class Scheduler {
public:
    RoutineHandle start(const Component& owner, Routine routine, std::string_view name);
    void stopWhere(const std::function<bool(const RunningRoutine&)>& matches);
    void stepAll();
    void forgetEnded();

private:
    std::vector<std::shared_ptr<RunningRoutine>> routines_;
};

}  // namespace tennis
