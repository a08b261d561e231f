#pragma once

#include "engine/scene/component.h"

namespace tennis {

class UI_Background;
class UI_Choose_Player_Creator;
class UI_Control;
class UI_Select_Player_Creator;
class UI_SelectGround;

// The way into quick play: the choice of an opponent, or first of a character.
class UI_QuickPlay : public Component {
public:
    Handle<UI_Select_Player_Creator> uiSelectPlayer;
    Handle<UI_SelectGround> uiSelectGround;
    Handle<UI_Choose_Player_Creator> uiChoosePlayer;
    Handle<UI_Background> uiBackground;
    Handle<UI_Control> uiCtrl;

    void Show();
    void backShow();
    void Hide();
};

}  // namespace tennis
