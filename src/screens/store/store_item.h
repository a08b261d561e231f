#pragma once

#include <array>
#include <string_view>

#include "core/dress.h"
#include "engine/base/signal.h"
#include "engine/render/texture.h"
#include "screens/menus/carousel_card.h"

namespace tennis {

class GUIText;
class MyButton;

// One item as the store presents it.
struct StoreOffer {
    Sex sex = Sex::Male;
    ItemKind kind = ItemKind::Racket;
    int index = 0;
    TexturePtr icon;

    int cost() const;
    std::string_view effect() const;
};

// Every kind of item has a picture holder of its own, since their pictures are framed differently.
struct ItemPictures {
    Handle<Object> racket, cap, scarf, manClothes, girlClothes;

    void showOnly(const StoreOffer& offer) const;
};

// A card of the store.
class StoreItem : public CarouselCard {
public:
    // The card's button, and whether it carries the marker.
    enum class ItemState {
        BUY_NOT_EQUIP,
        BUY_HAVE_EQUIP,
        EQUIP_NOT_EQUIP,
        EQUIP_HAVE_EQUIP,
        NULL_NOT_EQUIP,
        NULL_HAVE_EQUIP,
        NULL_,
    };
    enum class Action { Buy, Equip, None };

    Handle<MyButton> btChoose, btBuy;
    Handle<GUIText> textAddForce, textCost;
    Handle<Object> objectRacket, objectCap, objectScarf, objectClothes_man, objectClothes_girl;
    Handle<Object> objectChoosed, objectBuyButton, objectTextureMoney, objectTextMoeny;
    std::array<TexturePtr, 2> buysTexture, equipsTexture;  // normal, pressed
    ItemState currentItemState = ItemState::NULL_;
    Signal<> stateShown;

    StoreItem();

    // An item that came with the character's outfit is not for sale: it shows neither a price nor an effect.
    void present(StoreOffer offer, bool forSale);
    const StoreOffer& offer() const { return offer_; }
    bool isForSale() const { return forSale_; }

    Action action() const;
    bool isMarked() const;

    void SetStateShow(ItemState state);
    void SetStateShow(Action action, bool marked);
    void SetChoosedNextState() { setMarked(true); }
    void SetNotChooseNextState() { setMarked(false); }

private:
    void onCameIntoView() override;
    void showOffer();
    void showButton();
    void setMarked(bool marked);

    StoreOffer offer_;
    bool forSale_ = true;
};

}  // namespace tennis
