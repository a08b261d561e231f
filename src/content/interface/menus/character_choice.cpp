#include "content/interface/menus/menu_builders.h"
#include "core/store.h"
#include "screens/menus/ui_choose_player.h"
#include "screens/menus/ui_choose_player_list.h"

namespace tennis {
namespace {

constexpr Rect kStrip{0.075f, 0.17f, 0.85f, 0.55f};

void buildCard(Object& root) {
    root.layer = theme::kListLayer;
    const Box box = Box::ofCamera(kStrip).part(0, 0, 0.25f, 1).inset(8, 14).fit(kPortraitCardAspect);
    auto& item = root.add<UI_ChoosePlayerItem>();
    item.btChoose = addCardButton(root, "btChoose", box);
    Object& face = item.btChoose->object();
    const PortraitCard card = addPortrait(face, box);
    item.AIPhoto = card.portrait;
    item.playerName = card.name;
    item.textureChoosed = addChosenRing(face, box);

    auto& visibility = root.add<ChoosePlayerItem>();
    visibility.mainChildTexture = face.require<GUITexture>();
    visibility.player = card.portrait;
}

UI_ChoosePlayerList& addRing(Object& root) {
    auto& ring = addGroup(root, "ring").add<UI_ChoosePlayerList>();
    ring.setCam = addListCamera(root, kStrip);
    ring.setItemTemp = {"ChoosePlayerItem", buildCard};
    for (int character = 0; character < UI_ChoosePlayerList::PLAYERNUMBER; ++character) {
        ring.manTexture[character] = loadTexture(Store::portraitPath(Sex::Male, character));
        ring.girlTexture[character] = loadTexture(Store::portraitPath(Sex::Female, character));
    }
    return ring;
}

}  // namespace

void buildCharacterChoice(Object& root) {
    auto& screen = root.add<UI_ChoosePlayer>();
    screen.btBack = addHeader(root, "CHOOSE YOUR PLAYER");

    const Box tabs = Box::screen().part(0, kStrip.y + kStrip.height, 1, 0.13f).centred({320, 44});
    const Choice men =
        addChoice(root, "btMale", tabs.column(0, 2, 12), {.caption = "MEN", .icon = "male", .textSize = 17});
    screen.btMale = men.button;
    screen.textureMale = men.face;
    screen.males = men.textures;
    const Choice women =
        addChoice(root, "btFemale", tabs.column(1, 2, 12), {.caption = "WOMEN", .icon = "female", .textSize = 17});
    screen.btFemale = women.button;
    screen.textureFemale = women.face;
    screen.females = women.textures;

    screen.uiChoosePlayerList = addRing(root);
    const Arrows arrows = addStripArrows(root, kStrip);
    screen.btLeft = arrows.left;
    screen.btRight = arrows.right;

    addHint(root, "Swipe through the tour and tap the player you want to be.");
    screen.btNext = addNextButton(root);
}

}  // namespace tennis
