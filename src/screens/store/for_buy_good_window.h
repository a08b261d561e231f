#pragma once

#include "screens/menus/yes_no_dialog.h"
#include "screens/store/store_item_list.h"

namespace tennis {

// Asks before an item is bought. Buying does not put it on.
class ForBuyGoodWindow : public YesNoDialog {
public:
    Handle<StoreItemList> storeItemList;
    Handle<UI_BuyCoin_Creator> uiBuyCoin;
    Handle<GUIText> textCost;
    Handle<Object> objectRacket, objectManClothes, objectGirlClothes, objectCap, objectScarf;
    int costCoin = 0;
    bool isBoy = true;
    StoreItemList::ShowPart ShowPart = StoreItemList::ShowPart::RACKET;
    int currentIndex = 0;

    void Show(StoreItemList::ShowPart part, int index, Handle<UI_BuyCoin_Creator> buyCoin);
    void DealWithBuy();  // sends a player with too few coins to the coin screen
    void setButtonEnable(bool enable) { SetButtonEnable(enable ? 1 : 0); }

    StoreOffer offer() const { return storeItemList->offerOf(ShowPart, currentIndex); }

private:
    void onAnswer(bool yes) override;
};

}  // namespace tennis
