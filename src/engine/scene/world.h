#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace tennis {

// Owns every object and calls the components. Only the engine uses it; the game goes through scene.h.
class World {
public:
    static World& get();

    // A new object is dormant: its components get no callback until it is woken.
    Object& makeObject(std::string name);
    void wake(std::span<const Handle<Object>> roots);
    void create(Component& component);
    void buildScene(const std::function<void(SceneBuilder&)>& build);

    void destroyLater(Object& object) { doomedObjects_.emplace_back(object); }
    void destroyLater(Component& component) { doomedComponents_.emplace_back(component); }
    void destroyUnkeptLater();
    void destroyEverything();

    // The phases of a tick.
    void runPhysicsSteps() { callStarted(&Component::onPhysicsStep); }
    void runStartSteps();
    void runUpdates() { callStarted(&Component::onUpdate); }
    void runClips() {
        callLive([](Component& component) { component.onAnimate(); });
    }
    void runLateUpdates() { callStarted(&Component::onLateUpdate); }
    void runDestruction();

    void reportContact(Object& object, const Contact& contact);
    void announce(void (Component::*callback)(bool), bool value);  // to the components of active objects
    bool hasPendingStartSteps();

    void noteLivenessChanged() { liveIsStale_ = true; }
    void noteFailure(const std::exception& error);
    int failureCount() const { return failures_; }

    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    const std::vector<Component*>& components() const { return components_; }

    Scheduler routines;

private:
    const std::vector<Component*>& liveComponents();
    void runCreationStep(Component& component);
    void retire(Component& component);
    void free(std::span<const Handle<Object>> roots, std::span<const Handle<Component>> components);

    template <class Call>
    void callLive(Call call) {
        for (Component* component : liveComponents()) {
            try {
                if (component->live_) call(*component);
            } catch (const std::exception& error) {
                noteFailure(error);
            }
        }
    }
    void callStarted(void (Component::*callback)());

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;
    std::vector<Component*> live_;  // most of a scene's screens are hidden, and cost nothing that way
    bool liveIsStale_ = false;
    std::vector<Handle<Object>> doomedObjects_;
    std::vector<Handle<Component>> doomedComponents_;
    int failures_ = 0;
};

// For the runtime.
void runStartupHooks();
void finishPendingSceneLoad();

}  // namespace tennis
