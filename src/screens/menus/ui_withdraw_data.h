#pragma once

#include "screens/menus/yes_no_dialog.h"

namespace tennis {

class UI_Control;
class UI_Setting;

// Asks before the world tour is started over.
class UI_WithdrawData : public YesNoDialog {
public:
    Handle<UI_Setting> uiSetting;
    Handle<UI_Control> uiCtrl;

private:
    void onAnswer(bool yes) override;
};

}  // namespace tennis
