/*
 * Turns touches and the mouse into a button's state, look and click flag. Each frame onUpdate
 * sends the pointer to press, drag or release, which move the button between states through
 * SetState; that in turn runs the matching styling method. Subclasses supply the hit test, the id,
 * the sounds and the textures. A click is held in isClicked until takeClick fetches it.
 */
#include "ui_toolkit/touch_button.h"

#include <utility>

#include "core/global_define.h"
#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "ui_toolkit/gui_input.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {

using enum TouchButton::ButtonState;
using enum TouchButton::ButtonActiveType;

// Runs its body once, whichever of onStart, show or SetState comes first. The inset has to be
// captured before any restyling, and scaling it a second time would shift the face.
void TouchButton::Init() {
    if (isInit) return;
    isInit = true;
    GUITexture& face = item();
    face.m_PixelInset = GlobalDefine::scaledToScreen(face.m_PixelInset);
    normalTexture = face.m_texture;
    normalPixelInset = activedPixelInset = face.m_PixelInset;
    activedPixelInset.y += offset;
    id = takeId();
}

// Does nothing when the state stays the same, so drag can call it every frame without repeating
// the press sound or the EXTEND callbacks.
void TouchButton::SetState(ButtonState newState) {
    Init();
    if (newState == button_state) return;
    button_state = newState;
    switch (newState) {
        case NORMAL: return SetNormal();
        case DISABLE: return SetDisable();
        case ACTIVED: return SetActived();
    }
}

void TouchButton::show() {
    object().setTreeActive(true);
    Init();
}

void TouchButton::hide() {
    object().setTreeActive(false);
}

bool TouchButton::takeClick() {
    return std::exchange(isClicked, false);
}

void TouchButton::onUpdate() {
    if (button_state == DISABLE) return;
    if (isGuiInputBlocked()) {
        // Forgetting the touch here means that lifting the finger after the block ends does not
        // count as a click.
        isTouchEnter = false;
        SetState(NORMAL);
        return;
    }
    const auto touches = input::touches();
    if (touches.size() == 1 || (touches.size() == 2 && isTwoTouch)) handleTouch(touches.back());
    handleMouse();
}

GUITexture& TouchButton::item() const {
    return object().require<GUITexture>();
}

void TouchButton::handleTouch(const Touch& touch) {
    switch (touch.phase) {
        case TouchPhase::Began: return press(touch.position);
        case TouchPhase::Moved: return drag(touch.position);
        case TouchPhase::Stationary: return;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: return release(touch.position);
    }
}

void TouchButton::handleMouse() {
    // All three can run in one frame. The press has to come first, since drag and release both
    // rely on the isTouchEnter it sets.
    if (input::wentDown(Button::Mouse)) press(input::mousePosition());
    if (input::isHeld(Button::Mouse)) drag(input::mousePosition());
    if (input::wentUp(Button::Mouse)) release(input::mousePosition());
}

bool TouchButton::contains(Vec2 point) const {
    return IsPosIn(point.x, point.y, renderCamera.get());
}

void TouchButton::press(Vec2 point) {
    if (!contains(point)) return;
    SetState(ACTIVED);
    isTouchEnter = true;
}

void TouchButton::drag(Vec2 point) {
    // Sliding off restores the normal look but keeps isTouchEnter, so sliding back in presses the
    // button again. A finger that came down elsewhere never presses it.
    SetState(isTouchEnter && contains(point) ? ACTIVED : NORMAL);
}

void TouchButton::release(Vec2 point) {
    if (isTouchEnter && contains(point)) isClicked = true;
    SetState(NORMAL);
    isTouchEnter = false;
}

void TouchButton::SetNormal() {
    if (button_actived_type == NONE) return;
    if (button_actived_type == EXTEND) {
        if (normalMethod) normalMethod(id);
        return;
    }
    if (auto* clips = object().get<ClipPlayer>(); clips && button_actived_type == ANIMATED) clips->stop();
    restoreFace();
    object().localScale = normalScale;
    item().m_PixelInset = normalPixelInset;
}

void TouchButton::SetActived() {
    if (isPressSound) playPressSounds();
    switch (button_actived_type) {
        case NONE: break;
        case CHANGE_SCALE: object().localScale = activedScale; break;
        case CHANGE_COLOR: item().m_Color = activedColor; break;
        case CHANGE_TEXTURE: showPressedTexture(); break;
        // ANIMATED and EXTEND return at once, so the pressed inset below is not applied to them.
        case ANIMATED:
            if (auto* clips = object().get<ClipPlayer>()) clips->play();
            return;
        case EXTEND:
            if (activedMethod) activedMethod(id);
            return;
    }
    item().m_PixelInset = activedPixelInset;
}

void TouchButton::SetDisable() {
    if (button_actived_type == CHANGE_COLOR) item().m_Color = activedColor;
    if (button_actived_type == CHANGE_TEXTURE) showPressedTexture();
    if (button_actived_type == EXTEND && disableMethod) disableMethod(id);
}

}  // namespace tennis
