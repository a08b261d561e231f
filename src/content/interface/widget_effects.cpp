#include "content/interface/widget_effects.h"

#include "content/interface/widgets.h"

namespace tennis {
namespace {

constexpr float kSink = 2;  // design units
constexpr float kPressedBrightness = 0.78f;
constexpr float kShadowOpacity = 0.6f;
constexpr float kDisabledBrightness = 0.45f;

void shiftChildren(Object& button, float pixels) {
    for (Object* child : button.children()) {
        for (GUITexture* picture : child->getAllInTree<GUITexture>()) {
            picture->m_PixelInset.y += pixels;
        }
        for (GUIText* label : child->getAllInTree<GUIText>()) {
            label->m_PixelOffset.y += pixels;
        }
    }
}

}  // namespace

void PressedLook::onLateUpdate() {
    show(object().require<MyButton>().button_state == MyButton::ButtonState::ACTIVED);
}

void PressedLook::show(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    const float sink = std::round(kSink * pixelsPerUnit());
    shiftChildren(object(), pressed ? -sink : sink);

    auto& face = object().require<GUITexture>();
    face.m_PixelInset.y = pressed ? -sink : 0;
    face.m_Color = Color(Vec3(GUITexture::kNeutralTint) * (pressed ? kPressedBrightness : 1), face.m_Color.a);
}

void DisabledLook::onLateUpdate() {
    show(object().require<MyButton>().button_state == MyButton::ButtonState::DISABLE);
}

// Only the colour changes: the entrances own the opacity.
void DisabledLook::show(bool disabled) {
    if (disabled == disabled_) return;
    disabled_ = disabled;
    const float factor = disabled ? kDisabledBrightness : 1 / kDisabledBrightness;
    const auto dim = [factor](Color& colour) { colour = Color(Vec3(colour) * factor, colour.a); };
    object().visitTree([&dim](Object& part) {
        if (auto* picture = part.get<GUITexture>()) dim(picture->m_Color);
        if (auto* label = part.get<GUIText>()) dim(label->m_Color);
    });
}

void TextShadow::follow() {
    auto& shadow = object().require<GUIText>();
    shadow.m_Text = caster->enabled() ? caster->m_Text : "";
    shadow.m_Color.a = caster->m_Color.a * kShadowOpacity;
}

}  // namespace tennis
