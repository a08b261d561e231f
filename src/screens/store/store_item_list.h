#pragma once

#include <array>
#include <vector>

#include "screens/menus/carousel.h"
#include "screens/store/store_item.h"

namespace tennis {

class ForBuyGoodWindow;
class model_girl;
class model_man;
class OutfitModel;
class UI_BuyCoin_Creator;
class UI_Store;

// The cards of one tab. A tap on a card tries its item on; a tap on its button buys or wears it.
class StoreItemList : public Carousel {
public:
    enum class ShowPart { RACKET, CLOTHES, CAP, SCARF };

    static constexpr int showNumber = 3;
    static constexpr float kCardSpacing = 0.338f;  // viewport units of the list

    // Cards by ShowPart.
    static constexpr std::array manClothesNumber{GlobalDefine::RACKET_NUMBER, GlobalDefine::MAN_CLOTHES_NUMBER,
                                                 GlobalDefine::CAP_NUMBER, GlobalDefine::SCARF_NUMBER};
    static constexpr std::array girlClothesNumber{GlobalDefine::RACKET_NUMBER, GlobalDefine::GIRL_CLOTHES_NUMBER,
                                                  GlobalDefine::CAP_NUMBER, GlobalDefine::SCARF_NUMBER};

    static inline bool isBoyPlaying = true;

    ShowPart currentShowPart = ShowPart::RACKET;
    std::vector<TexturePtr> racketTexture, capTexture, scarfTexture, manClothesTexture, girlClothesTexture;
    Template tempStoreItem;
    std::vector<Handle<StoreItem>> storeItemList;
    Handle<model_man> modelMan;
    Handle<model_girl> modelGirl;
    Handle<ForBuyGoodWindow> forBuyGoodWindow;
    Handle<UI_Store> uiStore;
    Handle<UI_BuyCoin_Creator> uiBuyCoin;
    Handle<MyButton> btButCoin;
    int setNumber = 0;
    int chooseWorldTourNumber = GlobalDefine::NOT;  // the card that the last tap was on
    bool isClickedBuy = false;                      // and whether it hit the button

    StoreItemList();

    void Show(ShowPart part, Handle<UI_BuyCoin_Creator> buyCoin);
    void Hide();
    void SetAllButtonEnable(bool enable);
    void ReflashStore();
    void DealWithButtonDown(int index);

    StoreOffer offerOf(ShowPart part, int index) const;
    void leaveForCoins(UI_BuyCoin_Creator& buyCoin);

    void onLateUpdate() override;

private:
    void setCardButtonsEnabled(int card, bool enabled) override;
    void onCardsTouched() override;
    void onCardsTapped() override;

    OutfitModel& model() const;
    void addItemCard();
    void ShowCurrentItemState();
    void ShowChooseWhichGood(int index);
    void wear(int index);
};

}  // namespace tennis
