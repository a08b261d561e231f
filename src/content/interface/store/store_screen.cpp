/*
 * Assembles the store screen and links its controls to UI_Store and StoreItemList. The order in
 * buildStore matters: addShowroom fills store.cameraModel, from which addList takes both models,
 * and the list has to exist before the scroll bar and the purchase dialog that refer to it. Tabs,
 * cards and scroll bar all take their places from shelfBox, the body to the right of the stage.
 * The cards come from a template that runs buildStoreCard with the list's viewport.
 */
#include <algorithm>

#include <fmt/core.h>

#include "content/interface/store/store_layout.h"
#include "engine/base/screen.h"
#include "screens/store/camera_model.h"
#include "screens/store/for_buy_good_window.h"
#include "screens/store/store_item_list.h"
#include "screens/store/ui_store.h"

namespace tennis {
namespace {

constexpr float kGutter = 16;
constexpr float kTabHeight = 44;
constexpr float kScrollBarRoom = 12;

struct TabDef {
    UI_Store::WhichButton which;
    const char* name;
    const char* caption;
    // Used three ways: as the icon's name, as the name of the child to look up in the button, and
    // as the start of the selected texture's name.
    const char* icon;
};
constexpr std::array kTabs{
    TabDef{UI_Store::WhichButton::racket, "btRacket", "RACKET", "racket"},
    TabDef{UI_Store::WhichButton::clothes, "btClothes", "CLOTHES", "shirt"},
    TabDef{UI_Store::WhichButton::cap, "btCap", "CAP", "cap"},
    TabDef{UI_Store::WhichButton::scarf, "btScarf", "SCARF", "scarf"},
};

// Beside the thumb of the scroll bar: shows which stretch of the cards is in view.
class ScrollThumb : public Component {
public:
    Handle<StoreItemList> list;
    float trackPixels = 0;

    // Takes the scroll position from how far the first card has moved left, in card spacings. With
    // 12 cards, 3 in view and the first moved by 3 spacings, the thumb runs from 0.25 to 0.5,
    // which is 50 to 100 on a track of 200 pixels. Dragging past either end shortens the thumb,
    // since the clamps keep it on the track.
    void onLateUpdate() override {
        if (list->storeItemList.empty()) return;
        const auto cards = static_cast<float>(list->setNumber);
        const float scrolled = -list->storeItemList.front()->object().localPosition.x / list->xSpace;
        const float from = std::max(0.0f, scrolled / cards);
        const float to = std::min(1.0f, (scrolled + StoreItemList::showNumber) / cards);
        Rect& inset = object().require<GUITexture>().m_PixelInset;
        inset.x = from * trackPixels;
        inset.width = (to - from) * trackPixels;
    }
};

Box shelfBox() {
    return bodyAboveBanner().trimmed(stageBox().size().x + kGutter, 0, 0, 0);
}

// A little wider than the tabs, since the outer cards keep a margin inside it.
Rect listViewport() {
    const Box shelf = shelfBox().trimmed(0, kTabHeight + 4, 0, kScrollBarRoom);
    // Adds 1.2% of the shelf on each side. buildStoreCard starts its plate 1.2% into this
    // viewport, which brings it back almost exactly to the left edge of the tabs.
    const Rect pixels = shelf.part(-0.012f, 0, 1.024f, 1).snapped().pixels;
    const Vec2 size = screen::size();
    // As fractions of the screen, the form in which both the list's camera and Box::ofCamera
    // receive it.
    return {pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
}

// A picture's place in the vector is also its file name, so files have to be numbered from 0 to
// count - 1 without gaps.
std::vector<TexturePtr> itemPictures(std::string_view folder, int count) {
    std::vector<TexturePtr> pictures;
    for (int index = 0; index < count; ++index) {
        pictures.push_back(loadTexture(fmt::format("Texture/Store/{}/{}", folder, index)));
    }
    return pictures;
}

void addTabs(Object& root, UI_Store& store) {
    for (int index = 0; const TabDef& def : kTabs) {
        const Box box = shelfBox().top(kTabHeight).column(index++, kTabs.size(), 8);
        const Choice choice =
            addChoice(root, def.name, box, {.caption = def.caption, .icon = def.icon, .textSize = 15});
        // The tab is const and yet its members are assigned: they refer to the store's own fields,
        // so the writes land there.
        const UI_Store::Tab tab = store.tab(def.which);
        tab.button = choice.button;
        tab.back = choice.face;
        tab.front = choice.button.object().findChild(def.icon)->require<GUITexture>();
        tab.looks = {loadTexture(fmt::format("UI/Store/{}_selected", def.icon)), icon(def.icon)};
        // One pair serves all the tabs, which share a size, so it does not matter that the last
        // pass decides. The order is the reverse of addChoice's.
        store.buttonBackground = {choice.textures[1], choice.textures[0]};
    }
}

void addScrollBar(Object& root, StoreItemList& list) {
    // The bar is 6 units high and starts 1 above the bottom, which fits in the 12 that
    // kScrollBarRoom keeps free of cards.
    const Box track = shelfBox().part(0.3f, 0, 0.4f, 1).bottom(6, 1);
    addPanel(root, "scrollTrack", track, theme::flat(rgb(0x040c24, 0.65f), theme::kRound));
    Object& thumb = addPanel(root, "scrollThumb", track, theme::flat(theme::kBallYellow, theme::kRound)).object();
    auto& follower = thumb.add<ScrollThumb>();
    follower.list = list;
    follower.trackPixels = track.snapped().pixels.width;
}

StoreItemList& addList(Object& root, UI_Store& store) {
    const Rect viewport = listViewport();
    auto& list = addGroup(root, "StoreItemList").add<StoreItemList>();
    list.uiStore = store;
    list.modelMan = store.cameraModel->modelMan;
    list.modelGirl = store.cameraModel->modelGirl;
    list.setCam = addListCamera(root, viewport);
    // The viewport is captured by value because the template makes cards after this function has
    // returned.
    list.tempStoreItem = {"StoreItem", [viewport](Object& card) { buildStoreCard(card, viewport); }};
    list.racketTexture = itemPictures("Racket", GlobalDefine::RACKET_NUMBER);
    list.capTexture = itemPictures("Cap", GlobalDefine::CAP_NUMBER);
    list.scarfTexture = itemPictures("Scarf", GlobalDefine::SCARF_NUMBER);
    list.manClothesTexture = itemPictures("ManClothes", GlobalDefine::MAN_CLOTHES_NUMBER);
    list.girlClothesTexture = itemPictures("GirlClothes", GlobalDefine::GIRL_CLOTHES_NUMBER);
    addScrollBar(root, list);
    return list;
}

ForBuyGoodWindow& addPurchaseDialog(Object& root, StoreItemList& list) {
    Object& group = addGroup(root, "ForBuyGoodWindow");
    auto& window = group.add<ForBuyGoodWindow>();
    window.storeItemList = list;

    const Dialog dialog = addDialog(group, "BUY THIS ITEM?", {400, 370});
    const Box picture = dialog.body.top(176, 2).fit(1);
    addPicture(dialog.content, "rays", picture.inset(-14), loadTexture("UI/Store/rays"), theme::kSky);
    // All five holders share one square and get no texture here; the window has a separate handle
    // for each kind of item.
    for (Handle<Object>* holder : {&window.objectRacket, &window.objectManClothes, &window.objectGirlClothes,
                                   &window.objectCap, &window.objectScarf}) {
        *holder = addPicture(dialog.content, "item", picture.inset(4)).object();
    }
    const Box price = dialog.body.place(Align::LowerCenter, {250, 38}, {0, 6});
    addPanel(dialog.content, "price", price, theme::kWell.rounded(theme::kRound));
    addIcon(dialog.content, "coin", price.left(38).inset(4));
    window.textCost = addLabel(dialog.content, "textCost", price.trimmed(30, 0, 6, 0),
                               {.size = 20, .font = theme::kHeavy, .color = theme::kGold});
    addAnswers(dialog, window.btYes, window.btNo);
    window.btYes->buttonVoice = MyButton::ButtonVoice::BuyPorps;
    return window;
}

}  // namespace

void buildStore(Object& root) {
    auto& store = root.add<UI_Store>();
    store.btBack = addHeader(root, "STORE");
    const CoinCounter counter = addCoinCounter(root, "btButCoin");
    store.guiTextSumCoin = counter.amount;
    addVideoOffer(root, store);
    addShowroom(root, store);
    addTabs(root, store);

    StoreItemList& list = addList(root, store);
    list.btButCoin = counter.button;
    list.btButCoin->buttonVoice = MyButton::ButtonVoice::Coin;
    store.storeItemList = list;
    // The window and the list refer to each other, so the list is built first and receives its
    // handle here, along with the store.
    store.forBuyGoodWindow = list.forBuyGoodWindow = addPurchaseDialog(root, list);
}

}  // namespace tennis
