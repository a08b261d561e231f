#pragma once

#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace tennis {

class Object;
class Painter;
struct Contact;

// A behaviour on an object. Its callbacks are declared in the order in which a tick reaches them; within one kind,
// components are called in the order of their creation. An exception ends only the callback that threw it.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }

    // Removes the component from its object at the end of the tick.
    void destroy();

    // Runs the first step at once. Routines end when their object is deactivated or destroyed, but not when the
    // component is disabled; on an inactive object none starts. A step that is running always finishes.
    RoutineHandle startRoutine(Routine routine, std::string_view name = {});
    void stopRoutines(std::string_view name);
    void stopAllRoutines();

    // Once, inside the instantiation, after links and values are set. Runs on inactive objects too.
    virtual void onCreate() {}
    // Whenever the component becomes both enabled and on an active object.
    virtual void onEnable() {}
    // At every boundary of clocks::kPhysicsStep in game time.
    virtual void onPhysicsStep() {}
    // After the ball has bounced off a collider of this object.
    virtual void onContact(const Contact&) {}
    // Once, before the first update.
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Once per drawn frame, after the cameras. It must not change game state: frames may be skipped or never drawn.
    virtual void onInterfacePass(Painter&) {}

    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    // A named message sent to this object; answers whether it was understood.
    virtual bool onMessage(std::string_view /*message*/, std::string_view /*text*/) { return false; }

protected:
    // The engine's own clip phase, between routines and late updates.
    virtual void onAnimate() {}

private:
    friend class Object;
    friend class World;

    void syncLiveness();

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
};

}  // namespace tennis
