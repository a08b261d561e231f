#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace tennis {

// A recipe for a tree of objects. `build` fills a root that already carries `name`; no callback runs until it returns.
struct Template {
    std::string name;
    std::function<void(Object& root)> build;

    explicit operator bool() const { return build != nullptr; }
};

// What a scene's builder lists its top-level objects with. They are created in that order once all are built.
class SceneBuilder {
public:
    Object& add(std::string name);
    Object& add(const Template& recipe);

private:
    friend class World;
    std::vector<Handle<Object>> roots_;
};

void registerScene(std::string name, std::function<void(SceneBuilder&)> build);
// The root is named after the last step of the path.
void registerTemplate(std::string path, std::function<void(Object& root)> build);
void addStartupHook(std::function<void()> hook);  // runs once, before the first scene is loaded

Template loadTemplate(std::string_view path);  // empty when nothing is registered there

// Builds the tree and runs its creation steps, then attaches it to `parent`.
Object& instantiate(const Template& recipe, Object* parent = nullptr, Object::Keep keep = Object::Keep::WorldPlacement);
// The same with the root placed before its creation steps run.
Object& instantiate(const Template& recipe, Vec3 position, Quat rotation);
Object& createObject(std::string name);

// At the end of the tick, destroys every top-level object that is not kept and builds the named scene.
void loadScene(std::string_view name);
const std::string& activeSceneName();
std::size_t sceneLoadCount();  // how many scenes have been built so far

// Among active objects, oldest first.
Object* findObject(std::string_view name);
Object* findObjectWithTag(std::string_view tag);

const std::vector<Component*>& allComponents();  // in order of creation
std::size_t objectCount();

enum class Include { ActiveOnly, Inactive };

template <class T>
std::vector<T*> findComponents(Include include = Include::ActiveOnly) {
    std::vector<T*> found;
    for (Component* component : allComponents()) {
        if (include == Include::ActiveOnly && !component->object().activeInScene()) continue;
        if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
}

template <class T>
T* findComponent(Include include = Include::ActiveOnly) {
    const auto found = findComponents<T>(include);
    return found.empty() ? nullptr : found.front();
}

// Runs a step, logging an exception instead of letting it through.
void runGuarded(const std::function<void()>& step);
// How many callbacks and routines have ended with an exception. A healthy run has none.
int failedStepCount();

}  // namespace tennis
