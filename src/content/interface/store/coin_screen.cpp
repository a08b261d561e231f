/*
 * Builds the screen that sells coins: a grid of packs, each a single large button, and a dialog
 * that asks for confirmation. The pack's number ties everything together, as it picks the grid
 * cell, the look, the delay of the entrance and the slots of the screen component that receive the
 * button and labels. Amounts and prices are left blank here. The screen and its dialog hold
 * references to each other.
 */
#include <fmt/core.h>

#include "content/interface/store/store_layout.h"
#include "screens/menus/ui_buy_coin.h"
#include "screens/menus/ui_ensure_window.h"

namespace tennis {
namespace {

constexpr int kColumns = 3;
// A whole-number division, so the number of goods has to be a multiple of three, or the last packs
// would fall below the grid.
constexpr int kRows = BillingManager::GOODS_COUNT / kColumns;
constexpr float kGap = 14;
constexpr float kWideCardAspect = 1.75f;
constexpr Vec2 kTextSize{164, 57};
constexpr float kPackStagger = 0.03f;  // seconds between the entrances of two packs

struct PackLook {
    const char* picture;
    Color light;
};
// In the order of the goods' numbers. The colour tints the rays behind the picture.
constexpr std::array<PackLook, BillingManager::GOODS_COUNT> kPacks{{
    {"handful", theme::kSky},
    {"stacks", theme::kSky},
    {"pouch", rgb(0xffb9a0)},
    {"kit_bag", theme::kMint},
    {"chest", rgb(0xd98cff)},
    {"trophy", theme::kGold},
}};

// A pack's picture stands over its amount and price, or beside them on a wide screen.
struct PackLayout {
    Box picture;
    Box text;
};

PackLayout layOutPack(const Box& card) {
    // A card of 300 by 160 is wide, since 300 exceeds 1.75 * 160 = 280, and one of 250 by 160 is
    // not.
    const bool isWide = card.size().x > kWideCardAspect * card.size().y;
    if (isWide) {
        // The picture gives up 166 units on the right, and the text stands there, 12 units from
        // the edge.
        return {card.inset(8).trimmed(0, 0, kTextSize.x + 2, 0), card.place(Align::MiddleRight, kTextSize, {-12, 0})};
    }
    return {card.trimmed(8, 5, 8, kTextSize.y + 10), card.place(Align::LowerCenter, kTextSize, {0, 10})};
}

// The whole card is the button.
void addPack(Object& root, UI_buyCoin& screen, int pack) {
    // Packs fill the rows from the left: pack 4 is in row 1, column 1, both counted from 0.
    const Box box = bodyAboveBanner().row(pack / kColumns, kRows, kGap).column(pack % kColumns, kColumns, kGap);
    Object& group = addGroup(root, "pack");
    // The packs come in one after another, pack 5 starting 0.15 seconds after pack 0.
    addEntrance(group, {0, -14}, kPackStagger * static_cast<float>(pack));
    MyButton& button =
        addButton(group, fmt::format("btBuys{}", pack), box, {.style = {theme::kCard}, .looksDisabled = true});
    button.buttonVoice = MyButton::ButtonVoice::Coin;
    screen.btBuys[pack] = button;

    Object& card = button.object();
    const auto [picture, text] = layOutPack(box);
    // The rays reach 6 units past the picture's square on every side, and are added first so that
    // the picture stands in front.
    addPicture(card, "rays", picture.fit(1).inset(-6), loadTexture("UI/Store/rays"), kPacks[pack].light);
    addPicture(card, "picture", picture.fit(4.0f / 3), loadTexture(fmt::format("UI/Coins/{}", kPacks[pack].picture)));
    screen.coins[pack] =
        addLabel(card, "coins", text.top(22), {.size = 17, .font = theme::kHeavy, .color = theme::kGold});

    const Box price = text.bottom(31).inset(10, 0);
    addPanel(card, "price", price, theme::kYellow.rounded(theme::kRound));
    screen.moneys[pack] = addLabel(card, "moneys", price, {.size = 16, .font = theme::kDisplay, .color = theme::kInk});
}

UI_EnsureWindow& addConfirmation(Object& root, UI_buyCoin& screen) {
    Object& group = addGroup(root, "UI_EnsureWindow");
    auto& window = group.add<UI_EnsureWindow>();
    // The way back to the screen. The caller sets the opposite reference from the value returned.
    window.uiBuyCoin = screen;
    const Dialog dialog = addDialog(group, "BUY COINS");
    window.coinNumber =
        addLabel(dialog.content, "coinNumber", dialog.body, {.size = 26, .font = theme::kHeavy, .color = theme::kGold});
    // Fills in both of the window's buttons.
    addAnswers(dialog, window.btYes, window.btNo);
    return window;
}

}  // namespace

void buildCoinScreen(Object& root) {
    // One step above the depth for things over a match, and set before anything is added.
    setDepth(root, theme::kOverMatchDepth + 1);
    auto& screen = root.add<UI_buyCoin>();
    screen.btBack = addHeader(root, "COINS");
    screen.SumCoin = addCoinCounter(root, "").amount;
    addVideoOffer(root, screen);
    for (int pack = 0; pack < BillingManager::GOODS_COUNT; ++pack) {
        addPack(root, screen, pack);
    }
    // Comes after the packs, which it has to cover.
    screen.uiEnsureWindow = addConfirmation(root, screen);
}

}  // namespace tennis
