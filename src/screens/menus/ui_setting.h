#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tennis {

class MyButton;
class UI_Background;
class UI_ChooseSetObject;
class UI_Control;
class UI_MoveTheButton;
class UI_WithdrawData;

// The match options, the sound switches and the reset of the tour. Every change is stored at once.
class UI_Setting : public Component {
public:
    Handle<MyButton> btBack, btReset;
    Handle<UI_ChooseSetObject> uiChooseSetObject;
    std::vector<Handle<UI_MoveTheButton>> uiMove;
    Handle<UI_Background> uiBackground;
    Handle<UI_Control> uiCtrl;
    Handle<UI_WithdrawData> uiWithdata;
    bool inputEnable = false;

    void Show();
    void Hide();  // back to the main menu
    void SetButtonEnable(int enable);

    void onUpdate() override;
};

}  // namespace tennis
