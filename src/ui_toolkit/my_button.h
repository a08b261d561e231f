#pragma once

#include "ui_toolkit/touch_button.h"

namespace tennis {

// Restyles its own texture item. It is hit from its object's position up and to the right, over the size of its inset,
// so it should stand at its bottom left corner.
class MyButton : public TouchButton {
public:
    enum class ButtonVoice { NONE, MainButtonVoice, ButtonPress, Coin, BuyPorps };

    static inline int idCount = 0;

    ButtonVoice buttonVoice = ButtonVoice::ButtonPress;
    TexturePtr activedTexture;  // also the disabled look

    using TouchButton::IsPosIn;
    bool IsPosIn(float x, float y, const Camera* camera) const override;

private:
    Rect hitRectIn(const Camera* camera) const override;
    int takeId() override { return idCount++; }
    void playPressSounds() override;
    void restoreFace() override;
    void showPressedTexture() override;
};

}  // namespace tennis
