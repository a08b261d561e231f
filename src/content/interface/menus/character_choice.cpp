/*
 * Builds the screen where the player picks a character: tabs for men and women, a strip of
 * portrait cards, and a plate that repeats the current choice. The strip's list receives a card
 * template and the portraits of both sexes. The plate reads its character back from that list in
 * each late update, so neither the list nor the tabs have to tell it about a change.
 */
#include "content/interface/menus/menu_builders.h"
#include "core/store.h"
#include "match/players/ai_player_info.h"
#include "screens/menus/ui_choose_player.h"
#include "screens/menus/ui_choose_player_list.h"

namespace tennis {
namespace {

constexpr Rect kStrip{0.075f, 0.17f, 0.85f, 0.55f};
constexpr Vec2 kChoiceSize{214, 52};
constexpr float kChoiceRight = 190;  // from the right edge of the body, clear of Next

// Beside Next, so that the choice stays in view when its card has been scrolled away.
struct ShowsChoice : Component {
    Handle<UI_ChoosePlayerList> list;
    Handle<GUITexture> portrait;
    Handle<GUIText> name;

    void onLateUpdate() override {
        // Until the list has cards there is no marked character to look up, so the plate keeps
        // what it showed before.
        if (list->setItemList.empty()) return;
        const int character = list->markedCharacter();
        const bool male = UI_ChoosePlayer::showMale;
        // Both portrait tables and the names use the same character index, so a change of sex
        // alone is enough to change the picture and the name.
        portrait->m_texture = (male ? list->manTexture : list->girlTexture)[character];
        name->m_Text = AIPlayerInfo::nameOf(male, character);
    }
};

void addChoiceInView(Object& root, UI_ChoosePlayerList& list) {
    const Box box = bodyBox().place(Align::LowerRight, kChoiceSize, {-kChoiceRight, 0});
    addPanel(root, "choice", box, theme::kDark.rounded(10));
    auto& shows = root.addChild("choiceInView").add<ShowsChoice>();
    shows.list = list;
    shows.portrait = addPicture(root, "choicePortrait", box.left(44, 4).inset(0, 4).fit(1));
    // The portrait takes the stretch from 4 to 48 units, so words that start at 58 leave a gap of
    // 10.
    const Box words = box.trimmed(58, 6, 10, 6);
    addLabel(root, "choiceCaption", words.top(14),
             {.text = "YOU PLAY AS", .size = 11, .color = theme::kMist, .align = Align::MiddleLeft});
    shows.name = addLabel(root, "choiceName", words.bottom(24),
                          {.size = 18, .font = theme::kDisplay, .align = Align::MiddleLeft});
}

void buildCard(Object& root) {
    root.layer = theme::kListLayer;
    // A card gets a quarter of the strip's width, less its margins. On a screen of 800 by 480 the
    // strip is 680 by 264, which leaves 154 by 236 for a card; at an aspect of 0.76 the width
    // decides, and the card is about 154 by 203.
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
    // The list gets the function that builds a card, not a finished card.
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

    // The tabs are centred in the band just below the strip, which starts at 0.17 + 0.55 = 0.72 of
    // the screen's height and ends at 0.85.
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

    // Has to be set before the choice plate is added, because that call dereferences it.
    screen.uiChoosePlayerList = addRing(root);
    const Arrows arrows = addStripArrows(root, kStrip);
    screen.btLeft = arrows.left;
    screen.btRight = arrows.right;

    // The hint keeps clear of the plate as well as of Next: 190 + 214 + 14 leaves 418 units free
    // on the right.
    addHint(root, "Swipe, and tap the player you want to be.", kChoiceRight + kChoiceSize.x + 14);
    addChoiceInView(root, *screen.uiChoosePlayerList);
    screen.btNext = addNextButton(root);
}

}  // namespace tennis
