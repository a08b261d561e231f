#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

class ImmersivePointerInput {
public:
    static bool HasPointer();
    static Vec3 GetPointerScreenPos();
};

// Tells which element of an interface toolkit is on top at a point of the screen.
class IImmersivePointerUiHit {
public:
    struct TopUi {
        Handle<Object> element;
        std::string name;
    };

    virtual ~IImmersivePointerUiHit() = default;
    virtual std::optional<TopUi> TryGetTopUi(Vec3 screenPosition) = 0;
};

class ImmersivePointerUiHitBehaviour : public Component, public IImmersivePointerUiHit {};

// Switches the colliders of the adverts below its object off while the pointer rests on something that should get the
// touch instead.
class ImmersiveClickGuard : public Component {
public:
    Handle<ImmersivePointerUiHitBehaviour> pointerUiHit;
    bool logOnChange = true;

    void onUpdate() override;

protected:
    explicit ImmersiveClickGuard(std::string_view logTag) : logTag_(logTag) {}

    virtual bool allowsClick(const Object* topElement) const = 0;

private:
    std::string_view logTag_;
    bool _clicksEnabled = true;
};

// For an advert in the interface, which may be clicked only where its own host is on top.
class ImmersiveUiHostClickGuard : public ImmersiveClickGuard {
public:
    ImmersiveUiHostClickGuard() : ImmersiveClickGuard("ImmersiveUiHostClickGuard") {}

    Handle<Object> adUiHost;

    void onUpdate() override;

private:
    bool allowsClick(const Object* topElement) const override;
};

// For an advert in the scene, which every interface element covers unless it is ignored.
class ImmersiveWorldClickGuard : public ImmersiveClickGuard {
public:
    ImmersiveWorldClickGuard() : ImmersiveClickGuard("ImmersiveWorldClickGuard") {}

    std::vector<Handle<Object>> ignoreUi;  // with everything below them

    void AddIgnoreUi(Object* element);
    void RemoveIgnoreUi(Object* element);

private:
    bool allowsClick(const Object* topElement) const override;
};

}  // namespace tennis
