/*
 * Holds the links that the opponent screen needs and passes them on whenever it is shown.
 */
#pragma once

#include "screens/menus/screen_creator.h"
#include "screens/menus/ui_select_player.h"

namespace tennis {

class UI_Select_Player_Creator : public CreatorOf<UI_SelectPlayer> {
public:
    Handle<UI_QuickPlay> uiQuickPlay;
    Handle<UI_Store_Creator> uiStoreCreator;
    Handle<UI_BuyCoin_Creator> uiBuyCoin;

    void Show();

private:
    void showScreen() override;
};

}  // namespace tennis
