/*
 * Owns the objects, lists their components in order of creation and drives them from creation step
 * to last callback. Destruction is put off: doomed objects and components wait in lists until
 * runDestruction retires a whole batch and only then frees it, so pointers within the batch hold
 * while its callbacks run. The list of live components is a cache, rebuilt on the next request
 * after liveIsStale_ is set.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/base/log.h"

namespace tennis {
namespace {

std::vector<Component*> componentsBelow(std::span<const Handle<Object>> roots) {
    std::vector<Component*> all;
    for (const auto& root : roots) {
        if (!root) continue;
        const auto components = root->getAllInTree<Component>();
        all.insert(all.end(), components.begin(), components.end());
    }
    return all;
}

}  // namespace

World& World::get() {
    static World world;
    return world;
}

Object& World::makeObject(std::string name) {
    return *objects_.emplace_back(std::make_unique<Object>(std::move(name)));
}

void World::wake(std::span<const Handle<Object>> roots) {
    for (const auto& root : roots) {
        // Set before any creation step, so that a component added by such a step is created at
        // once by attach.
        root->visitTree([](Object& object) { object.awake_ = true; });
    }
    // All are listed before the first is created, so that creation steps can find each other.
    std::vector<Component*> sleepers = componentsBelow(roots);
    // A builder may have put in a tree that was woken earlier, and its components must not be
    // created twice.
    std::erase_if(sleepers, [](const Component* component) { return component->created_; });
    components_.insert(components_.end(), sleepers.begin(), sleepers.end());
    for (Component* component : sleepers) {
        runCreationStep(*component);
    }
}

void World::create(Component& component) {
    components_.push_back(&component);
    runCreationStep(component);
}

void World::runCreationStep(Component& component) {
    runGuarded([&] { component.onCreate(); });
    // Set even when onCreate failed, so the component still gets its onDestroy in retire.
    component.created_ = true;
    component.syncLiveness();
}

void World::buildScene(const std::function<void(SceneBuilder&)>& build) {
    SceneBuilder scene;
    build(scene);
    // An object that the builder moved under another is reached through that parent; left in, its
    // components could be listed and created twice.
    std::erase_if(scene.roots_, [](const auto& root) { return root->parent() != nullptr; });
    wake(scene.roots_);
}

const std::vector<Component*>& World::liveComponents() {
    if (std::exchange(liveIsStale_, false)) {
        live_.clear();
        std::ranges::copy_if(components_, std::back_inserter(live_), &Component::live_);
    }
    return live_;
}

void World::callStarted(void (Component::*callback)()) {
    callLive([callback](Component& component) {
        if (component.started_) (component.*callback)();
    });
}

void World::runStartSteps() {
    // A start step may bring up further components, and those start before this tick's updates too.
    do {
        // started_ is set before the call, so a start step that throws is not repeated.
        callLive([](Component& component) {
            if (!std::exchange(component.started_, true)) component.onStart();
        });
    } while (liveIsStale_);
}

bool World::hasPendingStartSteps() {
    return !std::ranges::all_of(liveComponents(), &Component::started_);
}

void World::reportContact(Object& object, const Contact& contact) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (component.live_) runGuarded([&] { component.onContact(contact); });
    }
}

void World::announce(void (Component::*callback)(bool), bool value) {
    // Whatever these steps bring up was not there when it happened, and is not told.
    for (Component* component : findComponents<Component>()) {
        if (component->object().activeInScene()) runGuarded([&] { (component->*callback)(value); });
    }
}

void World::noteFailure(const std::exception& error) {
    ++failures_;
    logError("A step failed: {}", error.what());
}

void World::destroyUnkeptLater() {
    for (const auto& object : objects_) {
        // Only roots are asked: a kept object below an unkept one goes with it.
        if (!object->parent_ && !object->kept_) destroyLater(*object);
    }
}

void World::destroyEverything() {
    for (const auto& object : objects_) {
        object->kept_ = false;
    }
    destroyUnkeptLater();
    runDestruction();
}

void World::runDestruction() {
    // Everything gets its last callbacks before anything is freed, and those callbacks may doom more.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        // Taking the lists leaves empty ones for the callbacks to fill, and the loop comes round
        // again for those.
        const auto roots = std::exchange(doomedObjects_, {});
        const auto singles = std::exchange(doomedComponents_, {});
        for (const auto& component : singles) {
            // The handle is empty when an earlier round has already freed the component with its
            // tree.
            if (component) retire(*component);
        }
        for (Component* component : componentsBelow(roots)) {
            retire(*component);
        }
        free(roots, singles);
    }
}

void World::retire(Component& component) {
    // A component reached twice, as when an object and its parent are both doomed, is retired
    // once; one that was never created gets no last callback.
    if (!std::exchange(component.created_, false)) return;
    component.syncLiveness();
    runGuarded([&] { component.onDestroy(); });
}

void World::free(std::span<const Handle<Object>> roots, std::span<const Handle<Component>> components) {
    std::unordered_set<const Tracked*> gone;
    for (const auto& component : components) {
        gone.insert(component.get());
    }
    for (const Component* component : componentsBelow(roots)) {
        gone.insert(component);
    }
    for (const auto& root : roots) {
        if (!root) continue;
        root->visitTree([&gone](const Object& object) { gone.insert(&object); });
        // A surviving parent must not keep a pointer to a freed child.
        if (root->parent_) std::erase(std::exchange(root->parent_, nullptr)->children_, root.get());
    }

    // Frames are destroyed while their owners still exist, and no later stopWhere meets a dangling
    // owner.
    routines.stopWhere([&gone](const RunningRoutine& running) { return gone.contains(running.owner); });
    routines.forgetEnded();

    const auto isGone = [&gone](const auto& entry) { return gone.contains(std::to_address(entry)); };
    std::erase_if(components_, isGone);
    // Goes before the objects are freed, because component->object() has to be alive here. One
    // erase takes all doomed components of that object, and further handles to them then read as
    // empty.
    for (const auto& component : components) {
        if (component) std::erase_if(component->object().components_, isGone);
    }
    std::erase_if(objects_, isGone);
    // live_ may still point at freed components until it is rebuilt.
    liveIsStale_ = true;
}

}  // namespace tennis
