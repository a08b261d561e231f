/*
 * Decides at each update whether adverts may take the pointer's touch. The base guard asks
 * pointerUiHit for the topmost element, lets the derived class judge it through allowsClick and
 * switches the colliders only when the answer changes. With no pointer down, clicks are allowed.
 */
#include "ads/package/immersive_click_guards.h"

#include <algorithm>

#include "ads/package/immersive_in_game_ad_mgr.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace tennis {

bool ImmersivePointerInput::HasPointer() {
    return input::touchCount() > 0 || input::isHeld(Button::Mouse);
}

Vec3 ImmersivePointerInput::GetPointerScreenPos() {
    // A touch takes precedence over the mouse, and only the first touch counts.
    return {input::touchCount() > 0 ? input::touches().front().position : input::mousePosition(), 0};
}

void ImmersiveClickGuard::onUpdate() {
    if (!pointerUiHit) return;
    IImmersivePointerUiHit::TopUi top;
    const bool pointing = ImmersivePointerInput::HasPointer();
    if (pointing) top = pointerUiHit->TryGetTopUi(ImmersivePointerInput::GetPointerScreenPos()).value_or(top);
    const bool clickable = !pointing || allowsClick(top.element.get());
    // Stores the new state and compares it with the old one in one step, so an unchanged answer
    // ends here.
    if (std::exchange(_clicksEnabled, clickable) == clickable) return;

    if (ImmersiveInGameAdMgr::Instance()) ImmersiveInGameAdMgr::SetAdCollidersEnabled(&object(), clickable);
    if (!logOnChange) return;
    logInfo("[{}] adClicks={}{}", logTag_, trueOrFalse(clickable), top.name.empty() ? "" : ", topUi=" + top.name);
}

void ImmersiveUiHostClickGuard::onUpdate() {
    // allowsClick dereferences adUiHost, so the update is skipped without a host.
    if (adUiHost) ImmersiveClickGuard::onUpdate();
}

bool ImmersiveUiHostClickGuard::allowsClick(const Object* topElement) const {
    // Nothing on top means no click here, unlike in the world guard below.
    return topElement && topElement->isInside(*adUiHost);
}

void ImmersiveWorldClickGuard::AddIgnoreUi(Object* element) {
    if (!element) return;
    // Drops empty handles before the search for a duplicate.
    std::erase(ignoreUi, Handle<Object>());
    if (std::ranges::count(ignoreUi, Handle(element)) == 0) ignoreUi.emplace_back(element);
}

void ImmersiveWorldClickGuard::RemoveIgnoreUi(Object* element) {
    if (element) std::erase(ignoreUi, Handle(element));
}

bool ImmersiveWorldClickGuard::allowsClick(const Object* topElement) const {
    return !topElement || std::ranges::any_of(
                              ignoreUi, [=](const auto& ignored) { return ignored && topElement->isInside(*ignored); });
}

}  // namespace tennis
