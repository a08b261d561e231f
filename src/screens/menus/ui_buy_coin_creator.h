#pragma once

#include "screens/menus/screen_creator.h"
#include "screens/menus/ui_buy_coin.h"

namespace tennis {

// What the coin screen's creators of both scenes have in common. They open it at once, with no curtain.
class CoinScreenCreator : public ScreenCreator {
public:
    void SetButtonEnable(int enable) override;  // of the tournament list, if there is one

protected:
    // False when the screen's template is missing.
    [[nodiscard]] bool open(UI_buyCoin::WhichCall caller, const CoinScreenReturns& returns);
};

class UI_BuyCoin_Creator : public CoinScreenCreator, public CoinScreenReturns {
public:
    void Show(UI_buyCoin::WhichCall currentCall);
};

}  // namespace tennis
