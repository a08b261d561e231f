/*
 * Turns changes of a component's state into onEnable and onDisable, and hands its destruction and
 * its routines to the World, where routines carry this component as their owner.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace tennis {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    syncLiveness();
}

void Component::syncLiveness() {
    const bool live = created_ && enabled_ && object_->activeInScene();
    if (live == live_) return;
    // Stored before the callback runs, so that a setEnabled made inside it is compared with the
    // new state.
    live_ = live;
    World::get().noteLivenessChanged();
    runGuarded([this, live] { live ? onEnable() : onDisable(); });
}

void Component::destroy() {
    World::get().destroyLater(*this);
}

RoutineHandle Component::startRoutine(Routine routine, std::string_view name) {
    if (!object_->activeInScene()) {
        logWarning("No routine can start on \"{}\" while it is inactive", object_->name);
        return {};
    }
    return World::get().routines.start(*this, std::move(routine), name);
}

void Component::stopRoutines(std::string_view name) {
    // The owner is compared too, since other components may use the same name.
    World::get().routines.stopWhere(
        [this, name](const RunningRoutine& running) { return running.owner == this && running.name == name; });
}

void Component::stopAllRoutines() {
    World::get().routines.stopWhere([this](const RunningRoutine& running) { return running.owner == this; });
}

}  // namespace tennis
