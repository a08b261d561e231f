/*
 * Builds the screen that sets up a match: three court cards, three match lengths and the buttons
 * around them. The helpers store what they make in the screen's own fields, so the component can
 * reach the buttons, faces and textures. The layout is cut from a single page box, and the same
 * division into three columns sets the size of the cards and the place of PLAY.
 */
#include "ads/placement/start_scene_ad_control.h"
#include "content/interface/menus/menu_builders.h"
#include "screens/menus/ui_select_ground.h"

namespace tennis {
namespace {

constexpr float kCardAspect = 1.24f;
constexpr float kPictureAspect = 1.6f;

void addHeading(Object& root, const Box& box, std::string text) {
    addPanel(root, "tick", box.place(Align::MiddleLeft, {8, 14}),
             theme::flat(theme::kBallYellow).slanted(3).rounded(0));
    addLabel(
        root, "heading", box.trimmed(16, 0, 0, 0),
        {.text = std::move(text), .size = 15, .font = theme::kDisplay, .align = Align::MiddleLeft, .shadow = true});
}

MyButton& addCourtCard(Object& root, std::string name, const Box& box, int tournament, std::string caption) {
    MyButton& button = addCardButton(root, std::move(name), box);
    const Box picture = box.inset(7).fit(kPictureAspect, Align::UpperCenter);
    addPicture(button.object(), "court", picture, courtPicture(tournament));
    // The caption takes what the picture leaves. The picture starts 7 below the card's top, so its
    // lower edge is its own height plus 7 down, and the caption begins right there.
    addLabel(button.object(), "caption", box.trimmed(8, picture.size().y + 7, 8, 0),
             {.text = std::move(caption), .size = 19, .font = theme::kDisplay});
    return button;
}

void addCourts(UI_SelectGround& screen, const Box& row) {
    Object& root = screen.object();
    const auto card = [&row](int index) { return row.column(index, 3, 18); };
    screen.btGround1 = addCourtCard(root, "btGround1", card(0), UI_SelectGround::kHardCourt, "HARD");
    screen.btGround2 = addCourtCard(root, "btGround2", card(1), UI_SelectGround::kGrassCourt, "GRASS");
    screen.btGround3 = addCourtCard(root, "btGround3", card(2), UI_SelectGround::kClayCourt, "CLAY");
    // The same three cards again, this time as objects. The buttons have to be stored first.
    screen.objectGroundHard = screen.btGround1->object();
    screen.objectGroundGrass = screen.btGround2->object();
    screen.objectGroundRed = screen.btGround3->object();

    // It stands where the card stands, so it can be moved onto any of them.
    screen.objectChoose = addPicture(root, "objectChoose", card(0)).object();
    addChosenRing(*screen.objectChoose, card(0));
    addPicture(*screen.objectChoose, "tick", card(0).place(Align::UpperRight, {32, 32}, {10, 10}),
               menuPicture("chosen"));
}

void addLengths(UI_SelectGround& screen, const Box& row) {
    // The generic parameters let one function fill the fields of all three lengths, whatever their
    // types. The index counts from 0 and the button names from 1, so index 0 gives btGame1.
    const auto add = [&](int index, std::string caption, auto& button, auto& face, auto& textures) {
        const Choice choice = addChoice(screen.object(), "btGame" + std::to_string(index + 1), row.column(index, 3, 12),
                                        {.caption = std::move(caption), .textSize = 17});
        button = choice.button;
        face = choice.face;
        textures = choice.textures;
    };
    add(0, "1 GAME", screen.btGame1, screen.guiGame1, screen.texturesGame1);
    add(1, "3 GAMES", screen.btGame2, screen.guiGame2, screen.texturesGame2);
    add(2, "5 GAMES", screen.btGame3, screen.guiGame3, screen.texturesGame3);
}

}  // namespace

UI_SelectGround& addCourtChoice(Object& screens) {
    Object& root = addGroup(screens, "SelectGround");
    auto& screen = root.add<UI_SelectGround>();
    root.add<StartSceneAdControl>();
    screen.btBack = addHeader(root, "SET UP THE MATCH");
    screen.btStore = addHeaderStoreButton(root);

    // The advert lies along the foot of the screen.
    const Box page = bodyBox().trimmed(0, 0, 0, 30).centred({744, 342});
    // Three columns with gaps of 18 in a page of 744 are (744 - 36) / 3 = 236 wide, so a card is
    // about 190 high.
    const float cardHeight = page.column(0, 3, 18).size().x / kCardAspect;
    addHeading(root, page.top(24), "COURT");
    // The cards start 32 below the page's top, which leaves 8 under the heading of 24. They end at
    // about 222, and the next heading begins at 258.
    addCourts(screen, page.top(cardHeight, 32));
    addHeading(root, page.bottom(24, 60), "MATCH LENGTH");
    // The 254 cut from the right is one column of 236 plus its gap of 18, the place that PLAY
    // takes below. A change to the column gap or the page width has to be made here too.
    addLengths(screen, page.bottom(52).trimmed(0, 0, 254, 0));
    screen.btPlay = addButton(root, "btPlay", page.bottom(52).column(2, 3, 18),
                              {.caption = "PLAY", .icon = "play", .style = theme::kPrimary});
    return screen;
}

}  // namespace tennis
