#pragma once

#include "screens/menus/ui_buy_coin_creator.h"

namespace tennis {

// Opens the coin screen over a stopped match, for a player who cannot pay for saving it.
class UI_SetBuyCoin_Creator : public CoinScreenCreator {
public:
    static inline Handle<UI_SetBuyCoin_Creator> instance;

    Handle<Object> objectBackground;

    void Show();
    void hide() override;  // the panel that the player came from opens again

    void onCreate() override { instance = this; }
};

}  // namespace tennis
