#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace tennis {

// A named node of the scene with a placement, children and components. Made by createObject, instantiate or addChild.
class Object final : public Tracked {
public:
    std::string name;
    std::string tag;
    int layer = 0;  // 0 to 31; cameras select layers by their culling mask

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};

    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    // Placement in the world.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 scale() const;  // the product of the scales down the chain
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Mat4 localMatrix() const { return composeMatrix(localPosition, localRotation, localScale); }
    Mat4 worldMatrix() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    void rotate(Vec3 localDegrees);

    // The tree.
    enum class Keep { WorldPlacement, LocalPlacement };
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    void setParent(Object* parent, Keep keep = Keep::WorldPlacement);
    void setSiblingIndex(std::size_t index);
    bool isInside(const Object& ancestor) const;     // true for the ancestor itself
    Object& addChild(std::string childName);         // on this object's layer
    Object* findChild(std::string_view path) const;  // "a/b/c", inactive ones included
    Object* findDescendant(std::string_view descendantName) const;
    void visitTree(const std::function<void(Object&)>& visit);  // this object first, inactive ones included
    void setTreeLayer(int treeLayer);

    // An object takes part in the game only while it and all of its ancestors are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInScene() const { return activeInScene_; }
    void setActive(bool active);
    void setTreeActive(bool active);  // also sets every descendant's own flag

    void destroy();  // at the end of the tick, with everything below it
    void keepAcrossScenes() { kept_ = true; }

    // Inside a scene's or template's builder, creation steps wait until everything is built; elsewhere they run here.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }

    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    // Like get, for a component that has to be there.
    template <class T>
    T& require() const {
        if (T* component = get<T>()) return *component;
        throw MissingTarget("\"" + name + "\" lacks a component that it needs");
    }

    template <class T>
    T* getInParents() const {
        if (T* component = get<T>()) return component;
        return parent_ ? parent_->getInParents<T>() : nullptr;
    }

    // In tree order from this object on, inactive ones included.
    template <class T>
    std::vector<T*> getAllInTree() {
        std::vector<T*> found;
        visitTree([&found](Object& object) {
            for (const auto& component : object.components_) {
                if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
        });
        return found;
    }

    template <class T>
    T* getInTree() {
        const auto found = getAllInTree<T>();
        return found.empty() ? nullptr : found.front();
    }

    // Offers the message to every component; answers whether any understood it.
    bool sendMessage(std::string_view message, std::string_view text = {});

private:
    friend class World;

    void attach(std::unique_ptr<Component> component);
    void refreshActivity();
    void refreshActiveFlags();
    void syncComponents();

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInScene_ = true;
    bool awake_ = false;
    bool kept_ = false;
};

}  // namespace tennis
