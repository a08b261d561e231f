/*
 * Runs a slide switch for one of three stored settings. Each frame onUpdate() passes the first
 * touch to follow(), which arms the switch on a touch inside the track, drags the knob and lets
 * go. Letting go stores the flipped setting and starts a glide, and settle() ends it at the side
 * that matches the stored value. The type and the handles must be set before Init(), which
 * otherwise leaves the knob where it is.
 */
#include "screens/menus/ui_move_the_button.h"

#include <algorithm>

#include "core/game_data.h"
#include "engine/base/clock.h"
#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "ui_toolkit/audio_controller_ui.h"
#include "ui_toolkit/gui_input.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {
namespace {

constexpr float kLeastDragInches = 0.001f;
constexpr float kDragGain = 2;

// The setting is saved before the player is looked up, so the choice is kept even when there is no
// player to switch.
void switchMusic(bool on) {
    GameData::saveMusic(toFlag(on));
    const auto& player = AudioControllerUI::instance;
    if (!player) return;
    if (!on) return player->TurnOffMusic();
    player->TurnOnMusic();
    // A tune that was never asked for is in no list to be turned on from.
    player->PlaySound(AudioNameUI::MainMenu);
}

void switchSound(bool on) {
    GameData::saveSound(toFlag(on));
    if (const auto& player = AudioControllerUI::instance) on ? player->TurnOnEffect() : player->TurnOffEffect();
}

}  // namespace

void UI_MoveTheButton::Init() {
    currentState = buttonState::NULL_;
    if (guiTextureDes && currentType != buttonType::NULL_) settle(isOn());
}

void UI_MoveTheButton::onUpdate() {
    if (!guiTextureDes || !guiMyButton || currentType == buttonType::NULL_) return;
    // Losing input in mid-drag drops the touch without flipping the setting. The glide below still
    // runs, so the knob returns to its stored side.
    if (!inputEnable || isGuiInputBlocked()) {
        letGo(false);
    } else if (input::touchCount() > 0) {
        follow(input::touches().front());
    }
    if (runTrigger) glide();
}

bool UI_MoveTheButton::isOn() const {
    if (currentType == buttonType::TheBreak) return GameData::readIsTieBreak();
    return currentType == buttonType::TheMusic ? GameData::readMusic() : GameData::readSound();
}

void UI_MoveTheButton::store(bool on) const {
    if (currentType == buttonType::TheBreak) GameData::saveIsTieBreak(toFlag(on));
    if (currentType == buttonType::TheMusic) switchMusic(on);
    if (currentType == buttonType::TheSound) switchSound(on);
}

// Returns a reference into the knob's own position, so assigning to the result moves the knob.
float& UI_MoveTheButton::knobX() const {
    return guiTextureDes->object().localPosition.x;
}

void UI_MoveTheButton::follow(const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::Began:
            // Only a touch that begins on the track arms the switch. While the state is NULL_,
            // drag() and letGo() do nothing, so a finger sliding in from outside has no effect.
            if (guiMyButton->GetScreenRect().contains(touch.position)) currentState = buttonState::TouchBegin;
            return;
        case TouchPhase::Moved: return drag(touch.delta);
        case TouchPhase::Stationary: return;
        case TouchPhase::Ended: return letGo(true);
        case TouchPhase::Cancelled: return letGo(false);
    }
}

void UI_MoveTheButton::drag(Vec2 pixels) {
    if (currentState == buttonState::NULL_) return;
    currentState = buttonState::TouchMove;
    // The threshold is a physical distance: at 400 dots per inch, movements of up to 0.4 pixels
    // are ignored.
    if (glm::length(pixels) / GlobalDefine::GetDPI() <= kLeastDragInches) return;
    // On a screen 1080 pixels wide, a drag of 108 pixels adds 0.2. From 0.673 that would be 0.873,
    // so the clamp holds the knob at 0.8.
    knobX() = std::clamp(knobX() + kDragGain * pixels.x / screen::size().x, minXvalue, maxXvalue);
}

void UI_MoveTheButton::letGo(bool toggles) {
    if (currentState == buttonState::NULL_) return;
    currentState = buttonState::NULL_;
    if (toggles) store(!isOn());
    runTrigger = true;
    // Read after the store, so the knob heads for the new side after a flip and back to the old
    // one after a cancelled touch.
    runRight = isOn();
    runToDes = runRight ? maxXvalue : minXvalue;
}

void UI_MoveTheButton::glide() {
    const float direction = runRight ? 1 : -1;
    knobX() += direction * runSpeed * clocks::gameDelta();
    // Multiplying by the direction lets one test catch an overshoot on either side: 0.66 going
    // left gives -1 * (0.66 - 0.673), which is positive. settle() then puts the knob exactly on
    // its end.
    if (direction * (knobX() - runToDes) > 0) settle(runRight);
}

void UI_MoveTheButton::settle(bool on) {
    runTrigger = false;
    knobX() = on ? maxXvalue : minXvalue;
    guiOn->setTreeActive(on);
    guiOff->setTreeActive(!on);
}

}  // namespace tennis
