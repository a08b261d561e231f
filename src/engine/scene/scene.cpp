/*
 * Keeps the registries of scenes and templates and turns their recipes into objects of the World.
 * Building has two phases: objects are first made dormant, so that their components wait, and then
 * woken together, which runs the creation steps. A scene change is only noted by loadScene;
 * finishPendingSceneLoad carries it out and clears the unkept objects before it builds the new
 * ones.
 */
#include "engine/scene/scene.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/base/asset_cache.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace tennis {
namespace {

std::map<std::string, std::function<void(SceneBuilder&)>, std::less<>> scenes;
std::map<std::string, Template, std::less<>> templates;
std::vector<std::function<void()>> startupHooks;
std::string activeScene;
std::size_t scenesLoaded = 0;
std::optional<std::string> nextScene;

Object& buildDormant(const Template& recipe) {
    if (!recipe) throw MissingTarget("use of a template that is missing");
    Object& root = World::get().makeObject(recipe.name);
    recipe.build(root);
    return root;
}

Object& wake(Object& root) {
    const Handle<Object> handle(root);
    World::get().wake({&handle, 1});
    return root;
}

Object* findActive(std::string Object::*field, std::string_view wanted) {
    for (const auto& object : World::get().objects()) {
        if (object->activeInScene() && (*object).*field == wanted) return object.get();
    }
    return nullptr;
}

}  // namespace

Object& SceneBuilder::add(std::string name) {
    return *roots_.emplace_back(World::get().makeObject(std::move(name)));
}

Object& SceneBuilder::add(const Template& recipe) {
    return *roots_.emplace_back(buildDormant(recipe));
}

void registerScene(std::string name, std::function<void(SceneBuilder&)> build) {
    scenes.insert_or_assign(std::move(name), std::move(build));
}

void registerTemplate(std::string path, std::function<void(Object& root)> build) {
    // The path "props/net" gives the name "net". Without a slash rfind returns npos, npos + 1
    // wraps to 0, and the whole path is the name.
    Template recipe{.name = path.substr(path.rfind('/') + 1), .build = std::move(build)};
    templates.insert_or_assign(std::move(path), std::move(recipe));
}

void addStartupHook(std::function<void()> hook) {
    startupHooks.push_back(std::move(hook));
}

void runStartupHooks() {
    // The list is emptied first, so a second call does not repeat a hook, and a hook added by
    // another hook waits for the next call.
    for (const auto& hook : std::exchange(startupHooks, {})) {
        runGuarded(hook);
    }
}

Template loadTemplate(std::string_view path) {
    const auto found = templates.find(path);
    return found == templates.end() ? Template{} : found->second;
}

Object& instantiate(const Template& recipe, Object* parent, Object::Keep keep) {
    // Creation steps see a root without this parent; an inactive parent affects the tree only from
    // setParent on.
    Object& root = wake(buildDormant(recipe));
    if (parent) root.setParent(parent, keep);
    return root;
}

Object& instantiate(const Template& recipe, Vec3 position, Quat rotation) {
    Object& root = buildDormant(recipe);
    // A new root has no parent, so these local values are its world placement.
    root.localPosition = position;
    root.localRotation = rotation;
    return wake(root);
}

Object& createObject(std::string name) {
    return wake(World::get().makeObject(std::move(name)));
}

void loadScene(std::string_view name) {
    if (scenes.contains(name)) {
        nextScene = name;
    } else {
        logError("There is no scene \"{}\"", name);
    }
}

void finishPendingSceneLoad() {
    if (!nextScene) return;
    // Cleared before any callback runs, so that a loadScene from one of them stays pending for the
    // next call.
    const std::string name = *std::exchange(nextScene, std::nullopt);
    World& world = World::get();
    world.destroyUnkeptLater();
    world.runDestruction();

    // Set before the build, so that creation steps already see the new name and count.
    activeScene = name;
    ++scenesLoaded;
    runGuarded([&] { world.buildScene(scenes.at(name)); });
    // A second copy of a kept object removes itself at creation, and must not live to see a tick.
    world.runDestruction();
    releaseUnusedAssets();
}

const std::string& activeSceneName() {
    return activeScene;
}

std::size_t sceneLoadCount() {
    return scenesLoaded;
}

Object* findObject(std::string_view name) {
    return findActive(&Object::name, name);
}

Object* findObjectWithTag(std::string_view tag) {
    return findActive(&Object::tag, tag);
}

const std::vector<Component*>& allComponents() {
    return World::get().components();
}

std::size_t objectCount() {
    return World::get().objects().size();
}

void runGuarded(const std::function<void()>& step) {
    // Exceptions that do not derive from std::exception pass through to the caller.
    try {
        step();
    } catch (const std::exception& error) {
        World::get().noteFailure(error);
    }
}

int failedStepCount() {
    return World::get().failureCount();
}

}  // namespace tennis
