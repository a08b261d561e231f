#pragma once

#include <array>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace tennis {

class GUITexture;
class MyButton;
class UI_MoveTheButton;

// The options of the settings screen: where the sets of a tour match start, and how many it has.
class UI_ChooseSetObject : public Component {
public:
    static constexpr int MoveButtonsNumber = 3;

    Handle<MyButton> bt0VS0, bt4VS4, btSets3, btSets5;
    Handle<GUITexture> gui0VS0, gui4VS4, guiSets3, guiSets5;
    std::array<TexturePtr, 2> guis0VS0, guis4VS4, guisSets3, guisSets5;  // not chosen, chosen
    std::array<Handle<UI_MoveTheButton>, MoveButtonsNumber> MoveButtons;
    bool inputEnable = false;

    void Show();
    void Hide();
    void SetButtonEnable(int enable);

    void onUpdate() override;

private:
    void showChoices();
};

}  // namespace tennis
