/*
 * Builds the small pieces that menu screens have in common: pictures loaded by name, buttons set
 * against the header, the body or a strip, and the framed portrait card. The builders work out a
 * box in design units, add their objects beneath the parent they are given, and return references
 * that a screen can store in its own fields. Nothing here keeps state between calls.
 */
#include <fmt/core.h>

#include "content/interface/menus/menu_builders.h"
#include "match/flow/game_rule.h"

namespace tennis {

TexturePtr menuPicture(std::string_view name) {
    return loadTexture(fmt::format("UI/Menus/{}", name));
}

TexturePtr largePicture(std::string_view path) {
    TexturePtr picture = loadTexture(path);
    // A picture that could not be loaded is passed on as null, so the caller has to be ready for
    // one.
    if (picture) picture->mipmapped = false;
    return picture;
}

TexturePtr courtPicture(int tournament) {
    // A negative colour counts as 0, so a colour of -1 gives a name that ends in "_0". The
    // tournament is used as an index unchecked and has to be within both tables.
    return loadTexture(fmt::format("Texture/CourtPicture/{}_{}", GameRule::WorldTourGroud[tournament],
                                   std::max(0, GameRule::WorldTourGroundColor[tournament])));
}

MyButton& addNextButton(Object& parent) {
    const Box box = bodyBox().place(Align::LowerRight, {176, 52});
    MyButton& button = addButton(parent, "btNext", box, {.caption = "NEXT", .style = theme::kPrimary});
    addIcon(button.object(), "right", box.right(20, 16), theme::kInk);
    return button;
}

void addHint(Object& parent, std::string text, float roomOnTheRight) {
    // As tall as the Next button, so the text is level with it.
    addLabel(parent, "hint", bodyBox().bottom(52).trimmed(8, 0, roomOnTheRight, 0),
             {.text = std::move(text), .size = 15, .font = theme::kMedium, .align = Align::MiddleLeft, .shadow = true});
}

MyButton& addHeaderStoreButton(Object& parent) {
    return addButton(parent, "btStore", headerBox().place(Align::MiddleRight, {124, 40}, {-theme::kMargin, 0}),
                     {.caption = "STORE", .icon = "store", .textSize = 15});
}

MyButton& addArrowButton(Object& parent, std::string name, const Box& around, std::string_view direction) {
    return addButton(parent, std::move(name), around.centred({44, 44}),
                     {.icon = direction, .style = theme::kRoundButton});
}

Arrows addStripArrows(Object& parent, const Rect& strip) {
    const Box box = Box::screen().part(strip.x, strip.y, strip.width, strip.height);
    // A box of no width, 26 units outside the strip. The arrow is 44 wide and centred there, so it
    // covers the stretch from 4 to 48 units outside.
    return {addArrowButton(parent, "btLeft", box.left(0, -26), "left"),
            addArrowButton(parent, "btRight", box.right(0, -26), "right")};
}

MyButton& addCardButton(Object& parent, std::string name, const Box& box) {
    return addButton(parent, std::move(name), box, {.style = {theme::kCard}});
}

GUITexture& addChosenRing(Object& parent, const Box& card) {
    // The ring's radius grows by the same 3 units as its box, which keeps its corners concentric
    // with the card's.
    return addPanel(parent, "chosen", card.inset(-3), theme::kChosenRing.rounded(theme::kCard.radius + 3));
}

PortraitCard addPortrait(Object& card, const Box& box) {
    const Box picture = box.inset(7).fit(1, Align::UpperCenter);
    // The caption gets what the square picture leaves. A card of 140 by 200 has a picture of 126,
    // so 200 - 126 - 7 leaves 67 units, and the name is 17.5 high. A card has to be clearly taller
    // than wide to leave room for the name.
    const Box caption = box.bottom(box.size().y - picture.size().y - 7);
    GUITexture& portrait = addPicture(card, "portrait", picture);
    addPanel(card, "rule", caption.top(3).inset(7, 0), theme::flat(theme::kBallYellow));
    return {portrait,
            addLabel(card, "name", caption.moved({0, -1}), {.size = box.size().x * 0.125f, .font = theme::kDisplay})};
}

}  // namespace tennis
