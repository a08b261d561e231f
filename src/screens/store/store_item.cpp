/*
 * Fills one store card from an offer and keeps its button and marker in step with a single
 * ItemState. present() stores the offer and redraws the picture, price and effect; SetStateShow()
 * records the state, which action() and isMarked() decode again for the button, the marker and the
 * list. When the card comes into view, the picture and the state are shown again from the stored
 * values.
 */
#include "screens/store/store_item.h"

#include <utility>

#include "core/store.h"
#include "engine/scene/object.h"
#include "match/flow/game_rule.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/gui_texture.h"
#include "ui_toolkit/my_button.h"

namespace tennis {
namespace {

// In viewport units of the list.
constexpr float kLowestInView = -0.5f;
constexpr float kHighestInView = 1;

// ItemState lists each action twice: without the marker, then with it.
constexpr int kStatesPerAction = 2;

}  // namespace

int StoreOffer::cost() const {
    return Store::shelf(sex, kind).costs[index];
}

std::string_view StoreOffer::effect() const {
    return Store::shelf(sex, kind).bonusTexts[index];
}

void ItemPictures::showOnly(const StoreOffer& offer) const {
    const auto show = [&offer](Object& holder, bool shown) {
        holder.setTreeActive(shown);
        if (shown) holder.require<GUITexture>().m_texture = offer.icon;
    };
    show(*racket, offer.kind == ItemKind::Racket);
    show(*cap, offer.kind == ItemKind::Cap);
    show(*scarf, offer.kind == ItemKind::Scarf);
    show(*manClothes, offer.kind == ItemKind::Clothes && offer.sex == Sex::Male);
    show(*girlClothes, offer.kind == ItemKind::Clothes && offer.sex == Sex::Female);
}

StoreItem::StoreItem() : CarouselCard(kLowestInView, kHighestInView) {}

void StoreItem::present(StoreOffer offer, bool forSale) {
    offer_ = std::move(offer);
    forSale_ = forSale;
    textCost->m_Text = GameRule::GetCoinString(offer_.cost());
    textAddForce->m_Text = offer_.effect();
    showOffer();
}

StoreItem::Action StoreItem::action() const {
    // NULL_ is 6 and would divide to 3, a value Action has no name for, so it is answered before
    // the division.
    if (currentItemState == ItemState::NULL_) return Action::None;
    // Two states share an action: EQUIP_HAVE_EQUIP is 3, and 3 / 2 = 1 is Equip. This needs both
    // enums to keep the same order.
    return static_cast<Action>(static_cast<int>(currentItemState) / kStatesPerAction);
}

bool StoreItem::isMarked() const {
    return static_cast<int>(currentItemState) % kStatesPerAction == 1;
}

void StoreItem::SetStateShow(ItemState state) {
    currentItemState = state;
    // NULL_ is only recorded: marker and button stay as they were, and stateShown is not emitted.
    if (state == ItemState::NULL_) return;
    objectChoosed->setTreeActive(isMarked());
    showButton();
    stateShown.emit();
}

void StoreItem::SetStateShow(Action action, bool marked) {
    SetStateShow(static_cast<ItemState>(static_cast<int>(action) * kStatesPerAction + (marked ? 1 : 0)));
}

void StoreItem::onCameIntoView() {
    showOffer();
    SetStateShow(currentItemState);
}

void StoreItem::showOffer() {
    ItemPictures{objectRacket, objectCap, objectScarf, objectClothes_man, objectClothes_girl}.showOnly(offer_);
    textAddForce->object().setTreeActive(forSale_);
    objectTextureMoney->setTreeActive(forSale_);
    objectTextMoeny->setTreeActive(forSale_);
}

// Whether the button takes input is the list's business: only the cards in view do.
void StoreItem::showButton() {
    objectBuyButton->setTreeActive(action() != Action::None);
    if (action() == Action::None) return;
    const auto& looks = action() == Action::Buy ? buysTexture : equipsTexture;
    btBuy->Init();
    // Sets the picture on show as well as the button's normal look, so both change together.
    btBuy->normalTexture = objectBuyButton->require<GUITexture>().m_texture = looks[0];
    btBuy->activedTexture = looks[1];
}

void StoreItem::setMarked(bool marked) {
    // Keeps the action and changes only the marker. Without the guard, a card in NULL_ would
    // become NULL_NOT_EQUIP or NULL_HAVE_EQUIP.
    if (currentItemState != ItemState::NULL_) SetStateShow(action(), marked);
}

}  // namespace tennis
