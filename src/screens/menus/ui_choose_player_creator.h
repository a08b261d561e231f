/*
 * Creates the character screen on demand and keeps what its Show needs until it exists.
 */
#pragma once

#include "screens/menus/screen_creator.h"
#include "screens/menus/ui_choose_player.h"

namespace tennis {

class UI_Choose_Player_Creator : public CreatorOf<UI_ChoosePlayer> {
public:
    Handle<UI_WorldTour> uiWorldTour;
    Handle<UI_Select_Player_Creator> uiSelectPlayer;

    void Show(UI_ChoosePlayer::WhichCall currentCall);

private:
    void showScreen() override;

    // Written by Show before the curtain starts, read by showScreen.
    UI_ChoosePlayer::WhichCall caller_ = UI_ChoosePlayer::WhichCall::QuickPlay;
};

}  // namespace tennis
