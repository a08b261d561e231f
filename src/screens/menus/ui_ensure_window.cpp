/*
 * Asks about one purchase and, whatever the answer, gives the coin screen its buttons back.
 */
#include "screens/menus/ui_ensure_window.h"

#include "core/game_data.h"
#include "screens/menus/ui_buy_coin.h"
#include "ui_toolkit/gui_text.h"

namespace tennis {

void UI_EnsureWindow::Show(HowMuch buyHowMuch) {
    // Set before the dialog opens, since onAnswer goes by it.
    currentBuy = buyHowMuch;
    YesNoDialog::Show();
    if (currentBuy == HowMuch::buy1500) coinNumber->m_Text = "1500 bucks?";
}

void UI_EnsureWindow::onAnswer(bool yes) {
    if (yes && currentBuy == HowMuch::buy1500) GameData::Save();
    uiBuyCoin->SetButtonEnable(1);
}

}  // namespace tennis
