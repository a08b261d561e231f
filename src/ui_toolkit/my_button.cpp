/*
 * Supplies the hit area, sounds and faces of a button that restyles its own texture. The hit area
 * comes from the object's position and the normal inset, not from the rect as drawn, so a pressed
 * look that alters the item leaves it unchanged.
 */
#include "ui_toolkit/my_button.h"

#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "ui_toolkit/audio_controller.h"
#include "ui_toolkit/audio_controller_ui.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {
namespace {

// Prefers the AudioController and falls back to the interface's one; playPurchase prefers them the
// other way round.
void playClick() {
    if (AudioController::instance) {
        AudioController::instance->PlaySound(AudioName::ButtonPress);
    } else {
        AudioControllerUI::playIfPresent(AudioNameUI::ButtonPress);
    }
}

void playPurchase() {
    if (AudioControllerUI::instance) {
        AudioControllerUI::instance->PlaySound(AudioNameUI::BuyProps);
    } else {
        AudioController::playIfPresent(AudioName::BuyProps);
    }
}

}  // namespace

bool MyButton::IsPosIn(float x, float y, const Camera* camera) const {
    const Rect rect = hitRectIn(camera);
    return x >= rect.x && x <= rect.max().x && y >= rect.y && y <= rect.max().y;
}

Rect MyButton::hitRectIn(const Camera* camera) const {
    const Rect viewport = camera ? camera->viewport : Rect{0, 0, 1, 1};
    // The position is a fraction of the camera's viewport, itself a fraction of the screen. On a
    // screen of 800 by 480, the centre of a right half is (0.75, 0.5), or pixel (600, 240).
    const Vec2 corner = (viewport.min() + Vec2(object().position()) * viewport.size()) * screen::size();
    return {corner.x, corner.y, normalPixelInset.width, normalPixelInset.height};
}

void MyButton::playPressSounds() {
    switch (buttonVoice) {
        case ButtonVoice::NONE:
        case ButtonVoice::ButtonPress: break;  // every press clicks
        case ButtonVoice::MainButtonVoice: AudioControllerUI::playIfPresent(AudioNameUI::MainMenu_Button); break;
        case ButtonVoice::Coin: AudioControllerUI::playIfPresent(AudioNameUI::Coin); break;
        case ButtonVoice::BuyPorps: playPurchase(); break;
    }
    // Comes after the switch, so that a special voice sounds together with the click and does not
    // replace it.
    playClick();
}

void MyButton::restoreFace() {
    // For CHANGE_SCALE the texture is left as it is, and only the colour is restored.
    if (button_actived_type != ButtonActiveType::CHANGE_SCALE) item().m_texture = normalTexture;
    item().m_Color = normalColor;
}

void MyButton::showPressedTexture() {
    item().m_texture = activedTexture;
}

}  // namespace tennis
