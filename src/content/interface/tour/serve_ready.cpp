/*
 * Lays out the coin toss screen: the coin, a card for each player above the marker's two places,
 * and the marker for who serves first. The toss component goes onto the coin before the rest is
 * placed, because its two serve positions decide where the cards stand. The screen and the toss
 * end up holding the same marker, while their links to the other screens are set by the caller.
 */
#include "content/interface/tour/serve_ready.h"

#include "content/interface/tour/toss_coin.h"
#include "content/interface/widgets.h"
#include "screens/menus/coin_rotate.h"
#include "screens/menus/ui_serve_ready.h"

namespace tennis {
namespace {

// Viewport units. With this width the marker's two places mirror each other.
constexpr Vec2 kMarkerSize{0.195f, 0.075f};

struct PlayerCard {
    GUITexture& portrait;
    GUIText& name;
};

// It stands above one of the marker's places.
PlayerCard addPlayerCard(Object& parent, Vec3 markerPlace, std::string name, Color side) {
    // `markerPlace` is taken as the marker's lower left corner. The room is a strip of no height
    // along the marker's top edge, so the card is centred on the marker and rests 8 units above
    // it.
    const Box room = Box::screen().part(markerPlace.x, markerPlace.y + kMarkerSize.y, kMarkerSize.x, 0);
    const Box card = room.place(Align::LowerCenter, {156, 188}, {0, 8});
    addPanel(parent, "card", card, theme::kCard.rounded(8));
    GUITexture& portrait = addPicture(parent, "portrait", card.top(156).inset(4));
    // The strip fills the gap under the portrait: it spans 33 to 36 units above the card's foot,
    // and the portrait starts at 188 - 156 + 4 = 36.
    addPanel(parent, "side", card.bottom(3, 33).inset(4, 0), theme::flat(side));
    return {portrait,
            addLabel(parent, "name", card.bottom(33), {.text = std::move(name), .size = 18, .font = theme::kDisplay})};
}

// On the backdrop, because the coin is drawn over that but under everything else.
void addSpotlight(Object& parent) {
    // The light's top stays at 0.98 - 0.08 = 0.9 of the screen's height wherever the coin's foot
    // is. With a foot at 0.32 it starts at 0.24 and is 0.66 high.
    const Box box = Box::screen().part(0.25f, tossCoinFoot() - 0.08f, 0.5f, 0.98f - tossCoinFoot());
    GUITexture& light = addPicture(parent, "spotlight", box, loadTexture("UI/Tour/spotlight"));
    light.m_RenderByCamera = true;
    light.object().layer = theme::kBackdropLayer;
}

Object& addServeMarker(Object& parent) {
    Object& marker = addGroup(parent, "objectServe");
    // The entrance sits on an inner group, which leaves the outer object free to be placed as a
    // whole.
    Object& content = addGroup(marker, "content");
    addEntrance(content);
    // Laid out from the viewport's origin, so that the marker's own position shifts it to either
    // place. The plate is as wide as a card, 156.
    const Box box = Box::screen().part(0, 0, kMarkerSize.x, kMarkerSize.y).place(Align::UpperCenter, {156, 34});
    addPanel(content, "plate", box, theme::kYellow.rounded(8));
    addIcon(content, "racket", box.left(20, 10), theme::kInk);
    addLabel(content, "caption", box.trimmed(34, 0, 8, 0),
             {.text = "SERVES FIRST", .size = 15, .font = theme::kDisplay, .color = theme::kInk});
    return marker;
}

}  // namespace

UI_ServeReady& addServeReady(Object& parent) {
    Object& root = addGroup(parent, "ServeReady");
    auto& screen = root.add<UI_ServeReady>();
    screen.coin = addTossCoin(root);
    auto& toss = screen.coin->add<CoinRotate>();
    toss.uiServeReady = screen;
    screen.coinRotate = toss;
    screen.coin->setEulerAngles(toss.edgeOn);

    // The coin and the marker stay outside this group, so its entrance does not act on them.
    Object& items = addGroup(root, "Items");
    addEntrance(items, {0, 0});
    addSpotlight(items);
    screen.btBack = addHeader(items, "COIN TOSS");
    screen.TexturePlayer = addPlayerCard(items, toss.servePositionYou, "You", theme::kSky).portrait;
    // The opponent's name label is kept as `playerName`; the player's own card keeps its fixed
    // "You".
    const PlayerCard opponent = addPlayerCard(items, toss.servePositionNot, "", theme::kCoral);
    screen.TextureAI = opponent.portrait;
    screen.playerName = opponent.name;
    screen.objectServe = toss.objectServe = addServeMarker(root);

    addLabel(items, "hint", Box::around({400, 100}, {400, 20}),
             {.text = "The winner of the toss serves first", .size = 15, .shadow = true});
    screen.btReady = addButton(items, "btReady", bodyBox().place(Align::LowerRight, {190, 60}),
                               {.caption = "READY", .icon = "check", .style = theme::kPrimary, .looksDisabled = true});
    return screen;
}

}  // namespace tennis
