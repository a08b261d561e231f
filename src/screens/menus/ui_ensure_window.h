#pragma once

#include "screens/menus/yes_no_dialog.h"

namespace tennis {

class GUIText;
class UI_buyCoin;

// Asks the player to confirm a coin purchase.
class UI_EnsureWindow : public YesNoDialog {
public:
    enum class HowMuch { buy1500 };

    Handle<GUIText> coinNumber;
    Handle<UI_buyCoin> uiBuyCoin;
    HowMuch currentBuy = HowMuch::buy1500;

    void Show(HowMuch buyHowMuch);

private:
    void onAnswer(bool yes) override;
};

}  // namespace tennis
