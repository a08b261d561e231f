/*
 * Declares the screen around the tournament list, with a coin balance that its base class writes
 * to the label from balanceLabel, and the handles that Show fills in.
 */
#pragma once

#include "screens/menus/balance_screen.h"

namespace tennis {

class UI_BuyCoin_Creator;
class UI_ChooseSetList;
class UI_Ranking;
class UI_Store_Creator;
class UI_WorldTour;

// The list of the world tour's tournaments.
class UI_ChooseSet : public BalanceScreen<UI_ChooseSet> {
public:
    Handle<UI_WorldTour> uiWorldTour;
    Handle<UI_Ranking> uiRanking;
    Handle<UI_ChooseSetList> chooseSetList;
    Handle<UI_Store_Creator> uiStoreCreator;
    Handle<UI_BuyCoin_Creator> uiBuyCoin;
    Handle<MyButton> btBack, btLeft, btNext, btRight, btStore, btRank, btBuyCoin;
    Handle<GUIText> coin;
    // Written by SetButtonEnable. While it is false, onUpdate still refreshes the balance but
    // reads no buttons.
    bool inputEnable = false;

    void Show(Handle<UI_WorldTour> worldTour, Handle<UI_Ranking> ranking, Handle<UI_Store_Creator> storeCreator,
              Handle<UI_BuyCoin_Creator> buyCoin);
    // Destroys the list's cards too, so the next Show builds them again.
    void Hide();
    void SetButtonEnable(int enable);

    void onUpdate() override;

private:
    GUIText& balanceLabel() const override { return *coin; }
    void readButtons();
    void goBack();
    void enterTournament();
};

}  // namespace tennis
