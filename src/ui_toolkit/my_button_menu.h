#pragma once

#include <array>

#include "ui_toolkit/touch_button.h"

namespace tennis {

// Swaps the texture of a separate item, and is hit wherever its own texture item lies.
class MyButton_Menu : public TouchButton {
public:
    static inline int idCount = 0;

    Handle<GUITexture> relativeGUI;
    std::array<TexturePtr, 2> buttonTexture;  // normal, pressed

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
