/*
 * Builds one card of the store's list and keeps its trimmings in step with the item on it.
 * buildStoreCard puts a StoreItem and a CardLook on the card's root, then passes both to
 * addShowcase, addOffer and addAction, which create the widgets and leave handles to them in one
 * or the other. From then on StoreItem fires stateShown, and CardLook reads the offer and the
 * action to set colours, stars, caption and labels. The handles have to be filled before the first
 * signal, because show uses them unchecked.
 */
#include <algorithm>

#include "content/interface/store/store_layout.h"
#include "core/store.h"
#include "screens/store/store_item.h"

namespace tennis {
namespace {

constexpr int kGrades = 5;
constexpr std::array<Color, kGrades> kGradeColors{rgb(0x8fb0e8), theme::kMint, rgb(0x38c8ff), rgb(0xd98cff),
                                                  theme::kGold};
constexpr Color kUnlitStar = rgb(0x0a1840);
// Width over height of the part that clothes fill. In an area of 100 by 120 this fits a box of
// 86.4 by 120, and the square that covers it is 120 wide, 10 past each side.
constexpr float kClothesAspect = 0.72f;

// Lighter at the bottom than kWell, because tint multiplies and a nearly black surface would
// hardly take on the grade's colour.
constexpr Surface kTintedWell{.top = theme::kWell.top, .bottom = rgb(0x5a6078, 0.62f), .radius = theme::kWell.radius};
constexpr Surface kBuyFace = theme::kYellow;
constexpr Surface kEquipFace{
    .top = rgb(0x8af5c8), .bottom = rgb(0x2cc488), .rim = rgb(0xffffff, 0.7f), .radius = kBuyFace.radius};

// The foot of the card, from the bottom upwards, in design units.
constexpr float kPadding = 10;
constexpr float kButtonHeight = 42;
constexpr float kLineHeight = 26;
// 10 + 42 + 6 + 52 + 6 = 116. The button takes 10 to 52 and the offer 58 to 110, so the well can
// start at 116. buildStoreCard repeats parts of this sum, and both have to change together.
constexpr float kFootHeight = kPadding + kButtonHeight + 6 + 2 * kLineHeight + 6;

// From 0, by the item's price against the dearest of its kind.
int gradeOf(const StoreOffer& offer) {
    const int dearest = std::ranges::max(Store::shelf(offer.sex, offer.kind).costs);
    // The -1 keeps the dearest item inside the arrays: with a dearest of 1000, a cost of 200 gives
    // 999 / 1000 = 0, 201 gives 1, and 1000 gives 4999 / 1000 = 4 instead of 5. At least one cost
    // on the shelf has to be above zero.
    return (offer.cost() * kGrades - 1) / dearest;
}

// Only red, green and blue change; the picture keeps its own alpha, whatever the colour's is.
void tint(GUITexture& picture, Color color) {
    picture.m_Color = Color(Vec3(color * GUITexture::kNeutralTint), picture.m_Color.a);
}

// Beside a StoreItem: the trimmings that follow from its item and its state.
class CardLook : public Component {
public:
    Handle<GUITexture> well, rays;
    std::array<Handle<GUITexture>, kGrades> stars;
    Handle<GUIText> caption;
    Handle<Object> worn, owned, ownKit;

    void onCreate() override {
        auto& card = object().require<StoreItem>();
        follower_ = card.stateShown.connect([this, &card] { show(card); });
    }

private:
    void show(const StoreItem& card) {
        showGrade(gradeOf(card.offer()));
        caption->m_Text = card.action() == StoreItem::Action::Buy ? "BUY" : "EQUIP";
        worn->setTreeActive(card.action() == StoreItem::Action::None);
        // Independent of the line above: an item for sale that is being worn shows both EQUIPPED
        // and OWNED.
        owned->setTreeActive(card.isForSale() && card.action() != StoreItem::Action::Buy);
        ownKit->setTreeActive(!card.isForSale());
    }

    void showGrade(int grade) {
        tint(*well, kGradeColors[grade]);
        tint(*rays, kGradeColors[grade]);
        for (int star = 0; star < kGrades; ++star) {
            // Inclusive, so grade 0 still lights one star and grade 4 lights all five.
            tint(*stars[star], star <= grade ? theme::kGold : kUnlitStar);
        }
    }

    Connection follower_;
};

// The resting look comes first, then the pressed one, which is the bottom colour throughout.
std::array<TexturePtr, 2> buttonLooks(const Box& box, const Surface& face) {
    Surface pressed = face;
    pressed.top = face.bottom;
    return {faceTexture(box, face), faceTexture(box, pressed)};
}

void addShowcase(Object& parent, const Box& box, StoreItem& card, CardLook& look) {
    look.well = addPanel(parent, "well", box, kTintedWell);
    const Box area = box.trimmed(0, 4, 0, 22);
    look.rays = addPicture(parent, "rays", area, loadTexture("UI/Store/rays"));
    for (Handle<Object>* holder : {&card.objectRacket, &card.objectCap, &card.objectScarf}) {
        *holder = addPicture(parent, "item", area.inset(3).fit(1)).object();
    }
    // Clothes fill only the middle of their square, so on a tall card it may reach past the sides.
    for (Handle<Object>* holder : {&card.objectClothes_man, &card.objectClothes_girl}) {
        *holder = addPicture(parent, "item", area.inset(3).fit(kClothesAspect).cover(1)).object();
    }
    const Box stars = box.place(Align::LowerCenter, {90, 18}, {0, 5});
    for (int star = 0; star < kGrades; ++star) {
        look.stars[star] = addIcon(parent, "star", stars.column(star, kGrades));
    }
    const Box tag = box.place(Align::UpperLeft, {48, 14}, {3, -3});
    look.owned = addPanel(parent, "owned", tag, theme::flat(theme::kMint).slanted(4)).object();
    addLabel(*look.owned, "caption", tag, {.text = "OWNED", .size = 9, .font = theme::kHeavy, .color = theme::kInk});
}

void addOffer(Object& parent, const Box& box, StoreItem& card, CardLook& look) {
    const Box effect = box.row(0, 2).centred({118, kLineHeight});
    card.textAddForce = addLabel(parent, "textAddForce", effect.trimmed(26, 0, 0, 0),
                                 {.size = 14, .color = theme::kMint, .align = Align::MiddleLeft});
    // A child of the label, so it goes wherever the label's object goes. The coin below is a
    // sibling of its label and needs a handle of its own.
    addIcon(card.textAddForce->object(), "bolt", effect.left(18, 1), theme::kMint);

    const Box price = box.row(1, 2).centred({118, kLineHeight});
    card.objectTextureMoney = addIcon(parent, "coin", price.left(20)).object();
    card.textCost = addLabel(parent, "textCost", price.trimmed(26, 0, 0, 0),
                             {.size = 18, .font = theme::kHeavy, .align = Align::MiddleLeft});
    card.objectTextMoeny = card.textCost->object();

    look.ownKit =
        addLabel(parent, "ownKit", box,
                 {.text = "Your player's\nown kit", .size = 14, .font = theme::kMedium, .color = theme::kMist})
            .object();
}

void addAction(Object& parent, const Box& box, StoreItem& card, CardLook& look) {
    look.worn = addPanel(parent, "worn", box, theme::kWell).object();
    addLabel(*look.worn, "caption", box,
             {.text = "EQUIPPED", .size = 15, .font = theme::kDisplay, .color = theme::kBallYellow});

    card.btBuy = addButton(parent, "btBuy", box, {.caption = "EQUIP", .style = theme::kPrimary});
    card.btBuy->button_actived_type = MyButton::ButtonActiveType::CHANGE_TEXTURE;
    card.btBuy->isPressSound = false;  // the card under it clicks
    card.objectBuyButton = card.btBuy->object();
    card.buysTexture = buttonLooks(box, kBuyFace);
    card.equipsTexture = buttonLooks(box, kEquipFace);
    // Looked up by the name that addButton gives its label. CardLook rewrites this text at every
    // signal, so the EQUIP above is only a starting value.
    look.caption = card.objectBuyButton->findChild("caption")->require<GUIText>();
}

// Only what is worn gets the tick: on an item that is being tried on, it would pass for a purchase.
void addTick(Object& worn, const Box& box) {
    const Box badge = box.place(Align::UpperRight, {26, 26}, {-9, -9});
    addPanel(worn, "badge", badge, theme::flat(theme::kBallYellow, theme::kRound));
    addIcon(worn, "check", badge.inset(5), theme::kInk);
}

}  // namespace

void buildStoreCard(Object& root, const Rect& listViewport) {
    root.layer = theme::kListLayer;
    auto& card = root.add<StoreItem>();
    // Has to follow StoreItem, which CardLook requires from the same object in onCreate.
    auto& look = root.add<CardLook>();
    Object& content = addGroup(root, "content");
    addEntrance(content, {0, -8});

    const Box box = Box::ofCamera(listViewport).part(0.012f, 0, 0.3f, 1).inset(0, 10);
    card.mainChildTexture = addPanel(content, "plate", box, theme::kCard);
    card.btChoose = addHitArea(content, "btChoose", box);
    addShowcase(content, box.trimmed(6, 6, 6, kFootHeight), card, look);
    addOffer(content, box.bottom(2 * kLineHeight, kPadding + kButtonHeight + 6), card, look);
    addAction(content, box.inset(kPadding).bottom(kButtonHeight), card, look);
    addTick(*look.worn, box);
    card.objectChoosed = addPanel(content, "objectChoosed", box, theme::kChosenRing).object();
}

}  // namespace tennis
