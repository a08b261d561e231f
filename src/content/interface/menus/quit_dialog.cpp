/*
 * Builds the question that is put before quitting, with a plain panel and a larger one for an
 * advert, which share one title and one set of buttons. The places of the title and buttons are
 * read from the dialog component's own fields, so the component has to be added before them. What
 * is built is then handed back to that component.
 */
#include "content/interface/menus/menu_builders.h"
#include "screens/menus/ui_quit_game.h"

namespace tennis {
namespace {

MyButton& addAnswer(Object& root, std::string name, Vec3 corner, const ButtonDef& def) {
    // The buttons and the title each bring their own depth, so it is set anew before each of them
    // is added.
    setDepth(root, corner.z);
    MyButton& button =
        addButton(root, std::move(name), Box::screen().part(corner.x, corner.y, 0.18f, 0).bottom(50), def);
    // The dialog puts the button at exactly that depth, and its shadow has to stay beneath.
    button.object().findChild("shadow")->localPosition.z = corner.z - 1;
    return button;
}

}  // namespace

UI_QuitGame& addQuitDialog(Object& screens) {
    Object& root = addGroup(screens, "QuitGame");
    auto& dialog = root.add<UI_QuitGame>();
    addScrim(root);
    dialog.normalPanel =
        addPanel(root, "normalPanel", Box::screen().part(0.115f, 0.3f, 0.77f, 0.405f), theme::kDialog).object();
    dialog.advertPanel =
        addPanel(root, "advertPanel", Box::screen().part(0.28f, 0.195f, 0.44f, 0.735f), theme::kDialog).object();
    // A child of the advert panel, so it comes and goes with it.
    addPanel(*dialog.advertPanel, "footer", Box::screen().part(0.13f, 0.05f, 0.74f, 0).bottom(74, -12), theme::kDialog);

    dialog.btYes = addAnswer(root, "btYes", dialog.btYesPos,
                             {.caption = "YES", .icon = "check", .style = theme::kDanger, .textSize = 18});
    dialog.btMoreGame = addAnswer(root, "btMoreGame", dialog.btMoreGamePos, {.caption = "MORE GAMES", .textSize = 16});
    dialog.btNo = addAnswer(root, "btNo", dialog.btNoPos,
                            {.caption = "NO", .icon = "close", .style = theme::kPrimary, .textSize = 18});

    // Taking the left margin off both sides centres the line: a title at x = 0.2 spans 0.2 to 0.8.
    // It has no height, and the texts are placed about it.
    const Box line = Box::screen().part(dialog.titlePos.x, dialog.titlePos.y, 1 - 2 * dialog.titlePos.x, 0);
    setDepth(root, dialog.titlePos.z);
    // A picture without a texture, which carries the question and the rule as its children so that
    // they move as one.
    dialog.title = addPicture(root, "title", line).object();
    addLabel(*dialog.title, "question", line.moved({0, -2}),
             {.text = "QUIT THE GAME?", .size = 32, .font = theme::kDisplay});
    addPanel(*dialog.title, "rule", line.centred({72, 4}, {0, -28}), theme::flat(theme::kBallYellow).slanted(3));
    return dialog;
}

}  // namespace tennis
