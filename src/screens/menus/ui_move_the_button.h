#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

class GUITexture;
struct Touch;

// A slide switch. A drag moves its knob only for show: the setting always flips when the finger lifts.
class UI_MoveTheButton : public Component {
public:
    enum class buttonState { NULL_, TouchBegin, TouchMove, TouchEnd };
    enum class buttonType { NULL_, TheBreak, TheMusic, TheSound };

    Handle<GUITexture> guiMyButton;    // the track, which is also the touch area
    Handle<GUITexture> guiTextureDes;  // the knob
    Handle<Object> guiOn, guiOff;
    float maxXvalue = 0.8f;    // the knob's place when on, in viewport units
    float minXvalue = 0.673f;  // and when off
    float runSpeed = 1.5f;     // viewport units per second
    float runToDes = 0;
    bool runTrigger = false;
    bool runRight = false;
    buttonState currentState = buttonState::NULL_;
    buttonType currentType = buttonType::NULL_;
    bool inputEnable = false;

    void Init();
    void SetButtonEnable(int enable) { inputEnable = enable == 1; }

    void onUpdate() override;

private:
    bool isOn() const;
    void store(bool on) const;
    float& knobX() const;

    void follow(const Touch& touch);
    void drag(Vec2 pixels);
    void letGo(bool toggles);
    void glide();
    void settle(bool on);
};

}  // namespace tennis
