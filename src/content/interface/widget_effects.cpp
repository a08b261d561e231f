/*
 * Gives buttons their pressed and disabled look and keeps a shadow label in step with its caster.
 * Both components poll in the late update: `ButtonLook` turns the button's state into overlays on
 * the button and the items below it, and `TextShadow` copies text and opacity.
 */
#include "content/interface/widget_effects.h"

#include "content/interface/widgets.h"

namespace tennis {
namespace {

constexpr float kSink = 2;  // design units
constexpr float kPressedBrightness = 0.78f;
constexpr float kShadowOpacity = 0.6f;
constexpr float kDisabledBrightness = 0.45f;

}  // namespace

void ButtonLook::onLateUpdate() {
    const auto state = object().require<MyButton>().button_state;
    const bool pressed = state == MyButton::ButtonState::ACTIVED;
    const float dim = dimsWhenDisabled && state == MyButton::ButtonState::DISABLE ? kDisabledBrightness : 1;
    const float sink = pressed ? std::round(kSink * pixelsPerUnit()) : 0;
    // On a press the face alone darkens, to 0.78, while the rest only sinks; a dimmed disabled
    // button has both at 0.45.
    lay({.brightness = dim * (pressed ? kPressedBrightness : 1), .sinkPixels = sink},
        {.brightness = dim, .sinkPixels = sink});
}

void ButtonLook::onDisable() {
    // No late update follows while the component is disabled, so the last look has to be cleared
    // here.
    lay({}, {});
}

void ButtonLook::lay(GUIItem::Overlay face, GUIItem::Overlay rest) {
    if (auto* picture = object().get<GUITexture>()) picture->overlay = face;
    for (Object* child : object().children()) {
        layOn(*child, face, rest);
    }
}

// A button inside this one keeps its own look.
void ButtonLook::layOn(Object& part, GUIItem::Overlay face, GUIItem::Overlay rest) {
    if (part.get<ButtonLook>()) return;
    if (auto* picture = part.get<GUITexture>()) picture->overlay = rest;
    if (auto* label = part.get<GUIText>()) label->overlay = rest;
    for (Object* child : part.children()) {
        layOn(*child, face, rest);
    }
}

void TextShadow::follow() {
    auto& shadow = object().require<GUIText>();
    // A disabled caster would otherwise leave its shadow standing alone.
    shadow.m_Text = caster->enabled() ? caster->m_Text : "";
    shadow.m_Color.a = caster->m_Color.a * kShadowOpacity;
}

}  // namespace tennis
