#include "screens/menus/ui_buy_coin_creator.h"

#include "screens/menus/ui_choose_set.h"

namespace tennis {

void CoinScreenCreator::SetButtonEnable(int enable) {
    if (UI_ChooseSet::instance) UI_ChooseSet::instance->SetButtonEnable(enable);
}

void CoinScreenCreator::open(UI_buyCoin::WhichCall caller, const CoinScreenReturns& returns) {
    if (!UI_buyCoin::instance) creator.createUI(object(), "UI/UI_BuyCoin");
    if (UI_buyCoin::instance) UI_buyCoin::instance->Show(caller, returns);
}

}  // namespace tennis
