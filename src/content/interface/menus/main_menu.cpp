/*
 * Builds the main menu: the heroine and the spinning balls, then the logo and three rows of
 * buttons that slide in one after another. The buttons are stored in the menu's component. The
 * rows are measured from the foot of one column box, so their heights and offsets have to be
 * changed together.
 */
#include "content/interface/menus/menu_builders.h"
#include "screens/menus/ui_main_menu.h"

namespace tennis {
namespace {

constexpr float kLean = 14;
constexpr float kStaggerSeconds = 0.05f;

struct Tile {
    std::string name;
    std::string title;
    std::string subtitle;
    std::string_view icon;
    theme::ButtonStyle style;
    Color subtitleColor;
};

// Rows start 0.05 seconds apart, so orders 0, 1 and 2 wait 0, 0.05 and 0.1 seconds. A whole group
// slides, which keeps the buttons in it together.
Object& addSlidingGroup(Object& menu, int order) {
    Object& group = addGroup(menu, "row");
    addEntrance(group, {-24, 0}, kStaggerSeconds * static_cast<float>(order));
    return group;
}

// The tile is taken by value because its style is changed here; the shared theme styles stay as
// they are.
MyButton& addTile(Object& parent, const Box& box, Tile tile) {
    tile.style.face = tile.style.face.slanted(kLean).rounded(6);
    MyButton& button = addButton(parent, tile.name, box, {.style = tile.style});
    // The words keep clear of both icons. The left one takes the stretch from 26 to 68 units, and
    // the arrow the stretch from 20 to 40 off the right edge.
    const Box words = box.trimmed(82, 0, 44, 0);
    addIcon(button.object(), tile.icon, box.left(42, 26), tile.style.ink);
    addLabel(
        button.object(), "title", words.moved({0, 9}),
        {.text = tile.title, .size = 27, .font = theme::kDisplay, .color = tile.style.ink, .align = Align::MiddleLeft});
    addLabel(button.object(), "subtitle", words.moved({-2, -16}),
             {.text = tile.subtitle, .size = 12.5f, .color = tile.subtitleColor, .align = Align::MiddleLeft});
    addIcon(button.object(), "right", box.right(20, 20), tile.style.ink);
    return button;
}

MyButton& addSmallTile(Object& parent, std::string name, const Box& box, std::string caption,
                       std::string_view iconName) {
    MyButton& button =
        addButton(parent, std::move(name), box, {.style = {theme::kDark.slanted(kLean * 0.85f).rounded(6)}});
    addIcon(button.object(), iconName, box.centred({26, 26}, {2, 9}));
    addLabel(button.object(), "caption", box.bottom(16, 7).inset(6, 0).moved({-3, 0}),
             {.text = std::move(caption), .size = 11, .color = theme::kMist});
    return button;
}

// She is placed by her racket, which meets the second of the spinning balls on a screen of any shape.
void addHeroine(Object& menu) {
    constexpr Vec2 kSize = kHeroShape * 540.0f;
    constexpr Vec2 kRacketFromCentre{0.29f, 0.315f};
    // The fixed point is the racket, so the picture's centre is worked back from it. The size is
    // 420 by 540 and the racket lies 121.8 right of the centre and 170.1 above it, which puts the
    // centre at about 487.6, 99.6. A new picture needs new fractions; a new height alone does not.
    const Box box = Box::around({609.4f, 269.7f}, kSize).moved(-kRacketFromCentre * kSize);

    // Drawn with the backdrop, so that the balls fly in front of her.
    Object& group = addGroup(menu, "poster");
    group.layer = theme::kBackdropLayer;
    addPicture(group, "shade", Box::stretched(0, 0, 420, 480), largePicture("UI/Menus/shade")).m_RenderByCamera = true;
    setDepth(group, 1);
    addPicture(group, "heroine", box, largePicture("Texture/Hero/Girl")).m_RenderByCamera = true;
}

}  // namespace

UI_MainMenu& addMainMenu(Object& screens, Camera& camera) {
    Object& root = addGroup(screens, "MainMenu");
    auto& menu = root.add<UI_MainMenu>();
    addHeroine(root);
    addSpinningBalls(root, camera);

    const Box column = Box::stretched(36, 0, 0, 480).place(Align::MiddleLeft, {336, 428});
    addPicture(root, "logo", column.place(Align::UpperLeft, {321, 150}, {14, 0}), menuPicture("logo"));
    // Counted from the column's foot, the rows take 4 to 70, 82 to 162 and 174 to 254, with 12
    // between them. Their shifts of -14, 0 and 16 set each row further right than the one below,
    // in keeping with the lean of the tiles.
    menu.btWorldTour =
        addTile(addSlidingGroup(root, 0), column.bottom(80, 174).moved({16, 0}),
                {"btWorldTour", "WORLD TOUR", "Climb to world number one", "trophy", theme::kPrimary, theme::kNavy});
    menu.btQuickPlay = addTile(
        addSlidingGroup(root, 1), column.bottom(80, 82),
        {"btQuickPlay", "QUICK PLAY", "Pick a rival and walk on court", "racket", theme::kSecondary, rgb(0xd6e6ff)});

    Object& extras = addSlidingGroup(root, 2);
    // The row is copied into the function, so it does not depend on a box outside it. The negative
    // gap lets neighbours overlap by 2: four tiles in 336 units are (336 + 6) / 4 = 85.5 wide.
    const auto slot = [row = column.bottom(66, 4).moved({-14, 0})](int index) { return row.column(index, 4, -2); };
    menu.btStore = addSmallTile(extras, "btStore", slot(0), "STORE", "store");
    menu.btSetting = addSmallTile(extras, "btSetting", slot(1), "SETTINGS", "settings");
    menu.btRate = addSmallTile(extras, "btRate", slot(2), "RATE", "star");
    menu.btMoreGame = addSmallTile(extras, "btMoreGame", slot(3), "MORE", "games");
    return menu;
}

}  // namespace tennis
