/*
 * Asks about one item of the store list, and on a yes charges for it and updates its card. Show()
 * fixes the item and the price that the later answer works with. Whichever way the answer goes,
 * control returns to the list or moves on to the coin screen.
 */
#include "screens/store/for_buy_good_window.h"

#include "core/game_data.h"
#include "engine/storage/settings.h"
#include "match/flow/game_rule.h"
#include "ui_toolkit/gui_text.h"

namespace tennis {
namespace {

// One transaction, so that a crash can neither charge without delivering nor deliver without charging.
void pay(const StoreOffer& offer) {
    const settings::Transaction together;
    GameData::addPlayerCoins(-offer.cost());
    GameData::saveEquip(offer.sex, offer.kind, offer.index, item_state::kBought);
}

}  // namespace

void ForBuyGoodWindow::Show(StoreItemList::ShowPart part, int index, Handle<UI_BuyCoin_Creator> buyCoin) {
    uiBuyCoin = buyCoin;
    isBoy = GameData::readIsBoyPlaying();
    ShowPart = part;
    currentIndex = index;
    costCoin = offer().cost();

    YesNoDialog::Show();
    // Comes after the dialog's tree was activated, so that only the picture of this item stays on.
    ItemPictures{objectRacket, objectCap, objectScarf, objectManClothes, objectGirlClothes}.showOnly(offer());
    textCost->m_Text = "Prize: " + GameRule::GetCoinString(costCoin);
}

void ForBuyGoodWindow::DealWithBuy() {
    if (GameData::readPlayerSumCoin() < costCoin) return storeItemList->leaveForCoins(*uiBuyCoin);
    pay(offer());
    StoreItem& card = *storeItemList->storeItemList[currentIndex];
    // Only a card that still offers to buy is changed, and it keeps its mark.
    if (card.action() == StoreItem::Action::Buy) card.SetStateShow(StoreItem::Action::Equip, card.isMarked());
    storeItemList->SetAllButtonEnable(true);
}

void ForBuyGoodWindow::onAnswer(bool yes) {
    if (!yes) return storeItemList->SetAllButtonEnable(true);
    DealWithBuy();
    // Runs even if the coins did not suffice.
    storeItemList->ReflashStore();
}

}  // namespace tennis
