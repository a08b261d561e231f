#pragma once

#include "engine/scene/component.h"

namespace tennis {

class UI_Background;
class UI_Choose_Player_Creator;
class UI_Control;
class UI_Set_Creator;
class UI_TourInfo;

// The way into the world tour: the list of tournaments, or first the choice of a character.
class UI_WorldTour : public Component {
public:
    Handle<UI_Control> uiCtrl;
    Handle<UI_Choose_Player_Creator> uiChoosePlayer;
    Handle<UI_Set_Creator> uiChooseSet;
    Handle<UI_TourInfo> uiTourInfo;
    Handle<UI_Background> uiBackground;

    void Show();
    void Hide();
};

}  // namespace tennis
