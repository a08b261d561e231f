/*
 * Builds the cards of one tab and turns taps on them into trying on, wearing or opening the
 * purchase window. Show() rebuilds the cards for the sex being played and sets their states from
 * the saved dress and equipment. After that onCardsTapped() finds the card, and
 * DealWithButtonDown() or ShowChooseWhichGood() acts on it. inputEnable gates the card buttons and
 * the coin button, and SetAllButtonEnable() hands the same switch to UI_Store.
 */
#include "screens/store/store_item_list.h"

#include "core/game_data.h"
#include "core/store.h"
#include "engine/render/camera.h"
#include "screens/menus/menu_input.h"
#include "screens/menus/ui_buy_coin_creator.h"
#include "screens/store/for_buy_good_window.h"
#include "screens/store/model_girl.h"
#include "screens/store/model_man.h"
#include "screens/store/ui_store.h"
#include "ui_toolkit/my_button.h"

namespace tennis {
namespace {

using Action = StoreItem::Action;

constexpr CarouselTuning kTuning{.showNumber = StoreItemList::showNumber,
                                 .xSpace = StoreItemList::kCardSpacing,
                                 .runSlow = 0.8f,
                                 .throwBase = 0.5f,
                                 .lastCardSlot = 1};

ItemKind kindOf(StoreItemList::ShowPart part) {
    // The part's number is the index, so the order must follow ShowPart: CLOTHES is 1 and gives
    // ItemKind::Clothes.
    constexpr std::array kKinds{ItemKind::Racket, ItemKind::Clothes, ItemKind::Cap, ItemKind::Scarf};
    return kKinds[static_cast<int>(part)];
}

Sex playingSex() {
    return StoreItemList::isBoyPlaying ? Sex::Male : Sex::Female;
}

// Until a character is chosen the dress is only a stand-in, whose items are still for sale.
Action actionFor(int itemState, bool worn) {
    if (!worn) return itemState == item_state::kNotOwned ? Action::Buy : Action::Equip;
    if (GameData::readHasChoosePlayer()) return Action::None;
    return isBought(itemState) ? Action::Equip : Action::Buy;
}

}  // namespace

StoreItemList::StoreItemList() : Carousel(kTuning) {}

void StoreItemList::Show(ShowPart part, Handle<UI_BuyCoin_Creator> buyCoin) {
    // addItemCard() appends, so the old cards have to go first or the list would mix two tabs.
    Hide();
    currentShowPart = part;
    uiBuyCoin = buyCoin;
    // Read before the count is taken, because the clothes count depends on it; playingSex(),
    // offerOf() and model() go by this flag too.
    isBoyPlaying = GameData::readIsBoyPlaying();
    setNumber = (isBoyPlaying ? manClothesNumber : girlClothesNumber)[static_cast<int>(part)];
    for (int index = 0; index < setNumber; ++index) {
        addItemCard();
    }
    chooseWorldTourNumber = GlobalDefine::NOT;
    layOutCards();
    ShowCurrentItemState();

    const bool isHeadwear = part == ShowPart::CAP || part == ShowPart::SCARF;
    model().playAnimation(isHeadwear ? OutfitModel::Ani::ANI_STOP : OutfitModel::Ani::ANI_WALK);
}

void StoreItemList::Hide() {
    destroyCards();
    // Dropped together with the cards, so that no handle to a destroyed card stays in the list.
    storeItemList.clear();
}

void StoreItemList::SetAllButtonEnable(bool enable) {
    inputEnable = enable;
    uiStore->SetButtonEnable(enable);
    setButtonsEnabled(enable, {btButCoin});
    SetButtonDisable();
}

void StoreItemList::ReflashStore() {
    uiStore->addCoins();
}

void StoreItemList::DealWithButtonDown(int index) {
    // Wearing needs no window. Otherwise input goes off before the purchase window opens, and the
    // card's index is passed on as the item's index.
    if (storeItemList[index]->action() == Action::Equip) return wear(index);
    SetAllButtonEnable(false);
    forBuyGoodWindow->Show(currentShowPart, index, uiBuyCoin);
}

StoreOffer StoreItemList::offerOf(ShowPart part, int index) const {
    // Holds pointers, so picking a row copies no vector of textures. The rows follow ShowPart.
    const std::array icons{&racketTexture, isBoyPlaying ? &manClothesTexture : &girlClothesTexture, &capTexture,
                           &scarfTexture};
    return {.sex = playingSex(), .kind = kindOf(part), .index = index, .icon = (*icons[static_cast<int>(part)])[index]};
}

void StoreItemList::leaveForCoins(UI_BuyCoin_Creator& buyCoin) {
    SetAllButtonEnable(false);
    // Closes the store without calling up the screen that opened it, since the coin screen comes
    // next.
    uiStore->HideNotReturn();
    buyCoin.Show(UI_buyCoin::WhichCall::UI_STORE);
}

void StoreItemList::onLateUpdate() {
    // A click on the coin button ends the update here, so the carousel does not step in the frame
    // in which the store closes.
    if (inputEnable && btButCoin->takeClick()) return leaveForCoins(*uiBuyCoin);
    step();
}

void StoreItemList::setCardButtonsEnabled(int card, bool enabled) {
    // Whatever the carousel asks for, the buttons stay off while inputEnable is false, for
    // instance behind the purchase window.
    setButtonsEnabled(enabled && inputEnable, {storeItemList[card]->btChoose, storeItemList[card]->btBuy});
}

void StoreItemList::onCardsTouched() {
    chooseWorldTourNumber = GlobalDefine::NOT;
    for (const auto& card : storeItemList) {
        // Drops clicks left from before, so that onCardsTapped() does not take them for the new
        // tap.
        card->btChoose->isClicked = card->btBuy->isClicked = false;
    }
}

void StoreItemList::onCardsTapped() {
    for (int index = 0; index < setNumber; ++index) {
        // The buy button is asked first, so a tap that reached both buttons counts as a buy or
        // wear, not as trying on. The first card with a click ends the loop.
        isClickedBuy = storeItemList[index]->btBuy->takeClick();
        if (!isClickedBuy && !storeItemList[index]->btChoose->takeClick()) continue;
        chooseWorldTourNumber = index;
        return isClickedBuy ? DealWithButtonDown(index) : ShowChooseWhichGood(index);
    }
}

OutfitModel& StoreItemList::model() const {
    if (isBoyPlaying) return *modelMan;
    return *modelGirl;
}

void StoreItemList::addItemCard() {
    auto& card = addCard(tempStoreItem).require<StoreItem>();
    card.renderCamera = card.btChoose->renderCamera = card.btBuy->renderCamera = setCam;
    storeItemList.emplace_back(card);
}

void StoreItemList::ShowCurrentItemState() {
    const ItemKind kind = kindOf(currentShowPart);
    const int worn = Store::wornItem(playingSex(), kind, GameData::readDress(playingSex()));
    const auto states = GameData::readEquip(playingSex(), kind);
    model().readDressAndOn();
    for (int index = 0; index < setNumber; ++index) {
        StoreItem& card = *storeItemList[index];
        card.present(offerOf(currentShowPart, index), states[index] != item_state::kWornUnbought);
        // Once a character is chosen, the worn item gets Action::None with the marker: 2 * 2 + 1 =
        // 5, which is NULL_HAVE_EQUIP.
        card.SetStateShow(actionFor(states[index], index == worn), index == worn);
    }
}

void StoreItemList::ShowChooseWhichGood(int index) {
    // Clearing the markers first leaves just the tapped card marked. The saved dress is not
    // touched; wear() is what writes it.
    for (const auto& card : storeItemList) {
        card->SetNotChooseNextState();
    }
    storeItemList[index]->SetChoosedNextState();
    model().dressItem(kindOf(currentShowPart), index);
}

void StoreItemList::wear(int index) {
    const Sex sex = playingSex();
    const ItemKind kind = kindOf(currentShowPart);
    const auto dress = GameData::readDress(sex);
    dress[dressSlot(sex, kind)] = Store::slotValue(sex, kind, index, dress);
    // A man's clothes also decide the collar slot: NOT for a vest, 0 for other clothes.
    if (sex == Sex::Male && kind == ItemKind::Clothes) dress[boy_slot::kCollar] = Store::isVest(index) ? Store::NOT : 0;
    GameData::saveDress(sex, dress);
    model().dressItem(kind, index);

    for (const auto& card : storeItemList) {
        // Cards still to be bought keep their button. The others become Equip, including the one
        // worn until now, which would otherwise stay without a button.
        card->SetStateShow(card->action() == Action::Buy ? Action::Buy : Action::Equip, false);
    }
    // Has to follow the loop, which has just given this card an Equip button or left it at Buy,
    // and cleared its marker.
    storeItemList[index]->SetStateShow(StoreItem::ItemState::NULL_HAVE_EQUIP);
}

}  // namespace tennis
