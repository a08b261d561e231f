#pragma once

#include "screens/menus/screen_creator.h"

namespace tennis {

class UI_BuyCoin_Creator;
class UI_MainMenu;
class UI_Select_Player_Creator;
class UI_SelectGround;
class UI_Set_Creator;

// Brings the store up behind the curtain, and goes back to whichever screen asked for it.
class UI_Store_Creator : public CurtainCreator {
public:
    enum class WhichCall { QUICKPLAY_SELECT_PLAYER, QUICKPLAY_SELECT_GROUND, WORLDTOUR, MAIN_MEANU };

    Handle<UI_BuyCoin_Creator> uiBuyCoin;
    Handle<UI_Select_Player_Creator> uiSelectPlayer;
    Handle<UI_SelectGround> uiSelectGround;
    Handle<UI_Set_Creator> uiChooseSet;
    Handle<UI_MainMenu> uiMainMenu;
    WhichCall whichCall = WhichCall::MAIN_MEANU;

    void Show(WhichCall currentCall);
    void hide() override;
    void HideNotReturn() { ScreenCreator::hide(); }
    void SetButtonEnable(int enable) override;

private:
    bool screenExists() const override;
    void showScreen() override;
};

}  // namespace tennis
