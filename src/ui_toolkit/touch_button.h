#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace tennis {

class Camera;
class GUITexture;
struct Touch;

// What MyButton and MyButton_Menu have in common. Beside a GUITexture, it looks pressed while a finger is on it and
// raises `isClicked` when that finger lifts inside it. The screen that polls the flag clears it.
class TouchButton : public Component {
public:
    enum class ButtonState { NORMAL, DISABLE, ACTIVED };
    enum class ButtonActiveType { NONE, CHANGE_SCALE, CHANGE_COLOR, CHANGE_TEXTURE, ANIMATED, EXTEND };
    using NormalMethod = std::function<void(int id)>;
    using ActivedMethdod = std::function<void(int id)>;
    using DisableMethod = std::function<void(int id)>;

    ButtonState button_state = ButtonState::NORMAL;  // written directly, it switches input without restyling
    ButtonActiveType button_actived_type = ButtonActiveType::CHANGE_TEXTURE;
    TexturePtr normalTexture;
    Vec3 normalScale{0};
    Vec3 activedScale{0.01f, 0.01f, 0};
    Color normalColor = rgb(0x808080, 128 / 255.0f);
    Color activedColor = rgb(0x404040, 128 / 255.0f);
    float offset = 0;  // pixels upwards while pressed
    Rect normalPixelInset;
    Rect activedPixelInset;
    NormalMethod normalMethod;  // with EXTEND these three replace the restyling
    ActivedMethdod activedMethod;
    DisableMethod disableMethod;
    int id = 0;
    Handle<Camera> renderCamera;  // for a button inside a camera's viewport
    bool isTouchEnter = false;
    bool isClicked = false;
    bool isTwoTouch = false;
    bool isPressSound = true;
    bool isInit = false;

    void Init();
    void SetState(ButtonState newState);
    void show();
    void hide();

    // Answers whether the button was clicked and clears the flag.
    bool takeClick();

    // Where the button is hit, in pixels from the bottom left of the screen.
    Rect hitRect() const { return hitRectIn(renderCamera.get()); }
    virtual bool IsPosIn(float x, float y, const Camera* camera) const = 0;
    bool IsPosIn(float x, float y, float /*z*/, const Camera* camera) const { return IsPosIn(x, y, camera); }

    void onStart() override { Init(); }
    void onUpdate() override;

protected:
    GUITexture& item() const;

    virtual Rect hitRectIn(const Camera* camera) const = 0;
    virtual int takeId() = 0;
    virtual void playPressSounds() = 0;
    virtual void restoreFace() = 0;
    virtual void showPressedTexture() = 0;

private:
    void handleTouch(const Touch& touch);
    void handleMouse();
    bool contains(Vec2 point) const;
    void press(Vec2 point);
    void drag(Vec2 point);
    void release(Vec2 point);

    void SetNormal();
    void SetActived();
    void SetDisable();
};

}  // namespace tennis
