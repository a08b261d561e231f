#pragma once

#include "screens/menus/screen_creator.h"

namespace tennis {

class UI_BuyCoin_Creator;
class UI_QuickPlay;
class UI_Store_Creator;

class UI_Select_Player_Creator : public CurtainCreator {
public:
    Handle<UI_QuickPlay> uiQuickPlay;
    Handle<UI_Store_Creator> uiStoreCreator;
    Handle<UI_BuyCoin_Creator> uiBuyCoin;

    void Show();
    void SetButtonEnable(int enable) override;

private:
    bool screenExists() const override;
    void showScreen() override;
};

}  // namespace tennis
