/*
 * Builds the World Tour screen: a strip of tournament cards with arrows, links to the ranking and
 * the store, the coin balance and the Next button. The cards are not made here; the list receives
 * a builder for one card, along with the cups and court pictures to put on them. Strip, camera,
 * links and arrows are all placed from the same rectangle, so changing it moves them together.
 */
#include "content/interface/menus/menu_builders.h"
#include "screens/menus/ui_choose_set.h"
#include "screens/menus/ui_choose_set_list.h"
#include "ui_toolkit/ui_hide_switcher.h"

namespace tennis {
namespace {

// The banner advert lies just above its left half.
constexpr Rect kStrip{0.075f, 0.165f, 0.85f, 0.57f};
// Width over height, as is the aspect below.
constexpr float kCardAspect = 0.7f;
constexpr float kPictureAspect = 1.6f;

// The card is laid out 154 units wide, and grows with its slot.
void addCardFace(UI_ChooseSetItem& item, Object& face, const Box& box) {
    // A card 154 wide has a zoom of 1 and one of 308 a zoom of 2. The outer margins are not
    // multiplied by it.
    const float zoom = box.size().x / 154;
    const Box inner = box.inset(7);
    const Box title = inner.top(62 * zoom);
    // The cup begins 5 units left of the title's box and ends at 43, which is why the words can
    // start at 42.
    item.textureLeftTopCup = addPicture(face, "cup", title.place(Align::MiddleLeft, Vec2(48 * zoom), {-5 * zoom, 2}));
    const Box words = title.trimmed(42 * zoom, 0, 0, 0);
    item.gameName_Top = addLabel(face, "city", words.moved({0, 11 * zoom}),
                                 {.size = 15.5f * zoom, .font = theme::kDisplay, .align = Align::MiddleLeft});
    item.gameName_Down = addLabel(face, "kind", words.moved({0, -9 * zoom}),
                                  {.size = 13 * zoom, .color = theme::kBallYellow, .align = Align::MiddleLeft});

    const Box picture = inner.trimmed(0, 62 * zoom, 0, 0).fit(kPictureAspect, Align::UpperCenter);
    item.textureGround = addPicture(face, "court", picture);

    // The fee gets the height that is left. A card of 154 by 220 has 206 inside its margins; less
    // 62 for the title, 87.5 for the picture and a gap of 8, that leaves 48.5.
    const Box fee = inner.bottom(inner.size().y - 62 * zoom - picture.size().y - 8);
    addPanel(face, "well", fee, theme::kWell);
    addIcon(face, "coin", fee.left(20 * zoom, 7 * zoom));
    item.prizeCost = addLabel(face, "cost", fee.trimmed(27 * zoom, 0, 2, 0), {.size = 13 * zoom});

    item.objectBtChoose = addPanel(face, "tint", box, theme::flat(kWhite, theme::kCard.radius)).object();
    // Centred on the court picture, whereas the tint and the ring follow the outline of the whole
    // card.
    item.objectLock = addPicture(face, "lock", picture.centred(Vec2(48 * zoom)), menuPicture("locked")).object();
    item.textureChoosed = addChosenRing(face, box).object();
}

void buildCard(Object& root) {
    root.layer = theme::kListLayer;
    // A slot is a quarter of the camera's view, so four cards fill the strip.
    const Box box = Box::ofCamera(kStrip).part(0, 0, 0.25f, 1).inset(7, 13).fit(kCardAspect);
    auto& item = root.add<UI_ChooseSetItem>();
    item.btChoose = addCardButton(root, "btChoose", box);
    // The face is built beneath the button, so whatever moves or hides the button's object takes
    // the face along.
    addCardFace(item, item.btChoose->object(), box);
    root.add<UIHideSwitcher>().mainChildTexture = item.btChoose->object().require<GUITexture>();
}

UI_ChooseSetList& addCards(Object& root) {
    auto& list = addGroup(root, "list").add<UI_ChooseSetList>();
    list.setCam = addListCamera(root, kStrip);
    list.setItemTemp = {"ChooseSetItem", buildCard};
    list.cup = {icon("cup_slam"), icon("cup_1000")};
    // In the same order as the cups above, slam first, so that one index finds both pictures of a
    // cup.
    list.winCup = {icon("cup_slam_won"), icon("cup_1000_won")};
    for (int tournament = 0; tournament < UI_ChooseSetList::SETNUMBER; ++tournament) {
        // Stored under the tournament's own number, which is also what picks the court's ground
        // and colour.
        list.ground[tournament] = courtPicture(tournament);
    }
    return list;
}

}  // namespace

void buildTournamentList(Object& root) {
    auto& screen = root.add<UI_ChooseSet>();
    screen.btBack = addHeader(root, "WORLD TOUR");
    const CoinCounter balance = addCoinCounter(root);
    screen.coin = balance.amount;
    screen.btBuyCoin = balance.button;
    addVideoOffer(root, screen);

    // The strip ends at 0.165 + 0.57 = 0.735, so the links start just above it. Two columns with a
    // gap of 12 make each button 140 wide, and the shift of 7 lines them up with the margin of a
    // card's slot.
    const Box links =
        Box::screen().part(kStrip.x, 0.738f, kStrip.width, 0.112f).place(Align::MiddleRight, {292, 42}, {-7, 0});
    screen.btRank = addButton(root, "btRank", links.column(0, 2, 12),
                              {.caption = "RANKING", .icon = "ranking", .style = theme::kQuiet, .textSize = 15});
    screen.btStore = addButton(root, "btStore", links.column(1, 2, 12),
                               {.caption = "STORE", .icon = "store", .style = theme::kQuiet, .textSize = 15});

    screen.chooseSetList = addCards(root);
    const Arrows arrows = addStripArrows(root, kStrip);
    screen.btLeft = arrows.left;
    screen.btRight = arrows.right;

    addHint(root, "Reach a final to unlock the next tournament.");
    screen.btNext = addNextButton(root);
}

}  // namespace tennis
