/*
 * Places objects in a tree, keeps their active state and runs their components. Only the placement
 * relative to the parent is stored; world values are worked out along the chain at each call, and
 * the setters turn a world value back into a local one. A change of activity takes three passes in
 * a fixed order: flags, then routines, then component callbacks.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/world.h"

namespace tennis {
namespace {

// Along an axis that a parent has scaled to nothing, no value is better than the one that is there.
Vec3 divideOrKeep(Vec3 value, Vec3 divisor, Vec3 kept) {
    for (int axis = 0; axis < 3; ++axis) {
        if (divisor[axis] != 0) kept[axis] = value[axis] / divisor[axis];
    }
    return kept;
}

// The recursion first brings the point into the parent's space, then this level takes off its own
// position, rotation and scale. With an unrotated parent at x = 10 scaled by 2, world x = 14
// becomes (14 - 10) / 2 = 2. Passing space->localPosition as the kept value makes the offset zero
// along an axis that the level above has flattened.
Vec3 toLocal(const Object* space, Vec3 point, Vec3 kept) {
    if (!space) return point;
    const Vec3 offset = toLocal(space->parent(), point, space->localPosition) - space->localPosition;
    return divideOrKeep(glm::conjugate(space->localRotation) * offset, space->localScale, kept);
}

}  // namespace

Vec3 Object::position() const {
    Vec3 point = localPosition;
    for (const Object* above = parent_; above; above = above->parent_) {
        point = above->localPosition + above->localRotation * (above->localScale * point);
    }
    return point;
}

Quat Object::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

Vec3 Object::scale() const {
    return parent_ ? parent_->scale() * localScale : localScale;
}

Mat4 Object::worldMatrix() const {
    return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

void Object::setPosition(Vec3 position) {
    localPosition = toLocal(parent_, position, localPosition);
}

void Object::setRotation(Quat rotation) {
    // World rotation is parent * local, and the conjugate undoes the parent's part only while the
    // quaternions have unit length.
    localRotation = parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation;
}

void Object::rotate(Vec3 localDegrees) {
    // Normalizing stops many small turns from drifting away from unit length, which the conjugates
    // above rely on.
    localRotation = glm::normalize(localRotation * fromEuler(localDegrees));
}

void Object::setParent(Object* parent, Keep keep) {
    if (parent == parent_) return;
    if (parent && parent->isInside(*this)) throw std::logic_error("\"" + name + "\" cannot be put inside itself");
    // Read under the old parent, because the same calls give other values once the link has
    // changed.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = scale();

    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);

    if (keep == Keep::WorldPlacement) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        localScale = parent_ ? divideOrKeep(worldScale, parent_->scale(), localScale) : worldScale;
    }
    refreshActivity();
}

// The index counts the list without this object: in [A, B, C], moving A to 1 gives [B, A, C], and
// an index past the end means last.
void Object::setSiblingIndex(std::size_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

bool Object::isInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

Object& Object::addChild(std::string childName) {
    Object& child = World::get().makeObject(std::move(childName));
    child.layer = layer;
    // A child of an object that is still being built stays dormant too, so components added to it
    // wait for World::wake.
    child.awake_ = awake_;
    child.setParent(this, Keep::LocalPlacement);
    return child;
}

Object* Object::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Only the first child of that name is followed; a later sibling with the same name is not
    // tried when the rest of the path fails.
    const auto child = std::ranges::find(children_, path.substr(0, slash), &Object::name);
    if (child == children_.end()) return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->findChild(path.substr(slash + 1));
}

Object* Object::findDescendant(std::string_view descendantName) const {
    for (Object* child : children_) {
        if (child->name == descendantName) return child;
        if (Object* found = child->findDescendant(descendantName)) return found;
    }
    return nullptr;
}

// Here and below the loops count, because a callback may add to the list that is being walked.
void Object::visitTree(const std::function<void(Object&)>& visit) {
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->visitTree(visit);
    }
}

void Object::setTreeLayer(int treeLayer) {
    visitTree([treeLayer](Object& object) { object.layer = treeLayer; });
}

void Object::setActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) refreshActivity();
}

void Object::setTreeActive(bool active) {
    bool changed = false;
    visitTree([&](Object& object) { changed |= std::exchange(object.activeSelf_, active) != active; });
    if (changed) refreshActivity();
}

// The whole tree has its new state before the first callback sees it.
void Object::refreshActivity() {
    refreshActiveFlags();
    World::get().routines.stopWhere(
        [](const RunningRoutine& running) { return !running.owner->object().activeInScene(); });
    visitTree(&Object::syncComponents);
}

void Object::refreshActiveFlags() {
    // The parent's flag must be current already, hence the order from the top down.
    activeInScene_ = activeSelf_ && (!parent_ || parent_->activeInScene_);
    for (Object* child : children_) {
        child->refreshActiveFlags();
    }
}

void Object::syncComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->syncLiveness();
    }
}

void Object::destroy() {
    World::get().destroyLater(*this);
}

void Object::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    // This refers to the component, not to its slot, so it holds when onCreate adds more
    // components and the vector grows.
    Component& attached = *components_.emplace_back(std::move(component));
    if (awake_) World::get().create(attached);
}

bool Object::sendMessage(std::string_view message, std::string_view text) {
    bool understood = false;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // A component that throws leaves the answer as it was, and the rest still get the message.
        runGuarded([&] { understood |= components_[i]->onMessage(message, text); });
    }
    return understood;
}

}  // namespace tennis
