#pragma once

#include "screens/menus/ui_buy_coin.h"
#include "ui_toolkit/ui_creator.h"

namespace tennis {

// What the coin screen's creators of both scenes have in common. They open it at once, with no curtain.
class CoinScreenCreator : public Component {
public:
    UICreator creator;

    bool isShowing() const { return object().activeInScene(); }

    // These act on the tournament list, which stays alive under the coin screen.
    void SetButtonEnable(int enable);
    void enableButtons() { SetButtonEnable(1); }
    void disableButtons() { SetButtonEnable(0); }

protected:
    void open(UI_buyCoin::WhichCall caller, const CoinScreenReturns& returns);
};

class UI_BuyCoin_Creator : public CoinScreenCreator, public CoinScreenReturns {
public:
    void Show(UI_buyCoin::WhichCall currentCall) { open(currentCall, *this); }
    void hide() { creator.desdroyUI(); }
};

}  // namespace tennis
