/*
 * Lays out the choice of an opponent as two equal halves: the player's own card on the left, and
 * on the right a ring of cards seen through a camera of its own. The own card is built at once,
 * while the ring is handed a builder for its cards. Both kinds go through the same sizing and
 * portrait code, so they match. The screen component receives the ring and the buttons.
 */
#include "content/interface/menus/menu_builders.h"
#include "screens/menus/select_player_item_list.h"
#include "screens/menus/ui_select_player.h"

namespace tennis {
namespace {

constexpr Rect kRingView{0.635f, 0.17f, 0.28f, 0.68f};
// The mirror image of the ring's view: 1 - 0.635 - 0.28 puts its left edge at 0.085, as far from
// the left of the screen as the ring is from the right.
constexpr Rect kOwnView{1 - kRingView.x - kRingView.width, kRingView.y, kRingView.width, kRingView.height};

Box onScreen(const Rect& view) {
    return Box::screen().part(view.x, view.y, view.width, view.height);
}

Box cardIn(const Box& view) {
    return view.inset(8, 16).fit(kPortraitCardAspect);
}

void buildCard(Object& root) {
    root.layer = theme::kListLayer;
    // The card is measured in the frame of the list's camera, not of the screen, because that
    // camera is what shows it.
    const Box box = cardIn(Box::ofCamera(kRingView));
    auto& item = root.add<SelectPlayerItem>();
    item.mainChildTexture = addPanel(root, "card", box, theme::kCard);
    const PortraitCard card = addPortrait(root, box);
    item.playerPicture = card.portrait;
    item.playerName = card.name;
}

GUITexture& addOwnCard(Object& root) {
    const Box box = cardIn(onScreen(kOwnView));
    addPanel(root, "you", box, theme::kCard);
    const PortraitCard card = addPortrait(root, box);
    card.name.m_Text = "You";
    card.name.m_Color = theme::kBallYellow;
    return card.portrait;
}

}  // namespace

void buildOpponentChoice(Object& root) {
    auto& screen = root.add<UI_SelectPlayer>();
    screen.btBack = addHeader(root, "CHOOSE YOUR OPPONENT");
    screen.btStore = addHeaderStoreButton(root);

    auto& ring = addGroup(root, "ring").add<SelectPlayerItemList>();
    screen.uiSelectPlayerItemList = ring;
    ring.setCam = addListCamera(root, kRingView);
    ring.currentItem = {"SelectPlayerItem", buildCard};
    ring.youTexture = addOwnCard(root);

    const Box view = onScreen(kRingView);
    // A strip of no width at x = 0.5 serves as the screen's centre line, and the picture is
    // centred on it at the height of the cards.
    addPicture(root, "versus", onScreen({0.5f, kRingView.y, 0, kRingView.height}).centred({100, 200}),
               menuPicture("versus"));
    // The arrows are centred 20 units outside the ring's view, so part of each overlaps its edge.
    screen.btChooseLeft = addArrowButton(root, "btChooseLeft", view.left(0, -20), "left");
    screen.btChooseRight = addArrowButton(root, "btChooseRight", view.right(0, -20), "right");
    screen.btNext = addNextButton(root);
}

}  // namespace tennis
