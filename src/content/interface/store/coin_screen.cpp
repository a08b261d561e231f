#include <fmt/core.h>

#include "content/interface/store/store_layout.h"
#include "screens/menus/ui_buy_coin.h"
#include "screens/menus/ui_ensure_window.h"

namespace tennis {
namespace {

constexpr int kColumns = 3;
constexpr int kRows = BillingManager::GOODS_COUNT / kColumns;
constexpr float kGap = 14;
constexpr float kPackStagger = 0.03f;  // seconds between the entrances of two packs

struct PackLook {
    const char* picture;
    Color light;
};
constexpr std::array<PackLook, BillingManager::GOODS_COUNT> kPacks{{
    {"handful", theme::kSky},
    {"stacks", theme::kSky},
    {"pouch", rgb(0xffb9a0)},
    {"kit_bag", theme::kMint},
    {"chest", rgb(0xd98cff)},
    {"trophy", theme::kGold},
}};

// The whole card is the button.
void addPack(Object& root, UI_buyCoin& screen, int pack) {
    const Box box = bodyAboveBanner().row(pack / kColumns, kRows, kGap).column(pack % kColumns, kColumns, kGap);
    Object& group = addGroup(root, "pack");
    addEntrance(group, {0, -14}, kPackStagger * static_cast<float>(pack));
    MyButton& button = addButton(group, fmt::format("btBuys{}", pack), box, {.style = {theme::kCard}});
    button.buttonVoice = MyButton::ButtonVoice::Coin;
    screen.btBuys[pack] = button;

    Object& card = button.object();
    const Box picture = box.trimmed(8, 6, 8, 66);
    addPicture(card, "rays", picture.fit(1).inset(-6), loadTexture("UI/Store/rays"), kPacks[pack].light);
    addPicture(card, "picture", picture.fit(4.0f / 3), loadTexture(fmt::format("UI/Coins/{}", kPacks[pack].picture)));
    screen.coins[pack] =
        addLabel(card, "coins", box.bottom(24, 44), {.size = 18, .font = theme::kHeavy, .color = theme::kGold});

    const Box price = box.place(Align::LowerCenter, {150, 31}, {0, 10});
    addPanel(card, "price", price, theme::kYellow.rounded(theme::kRound));
    screen.moneys[pack] = addLabel(card, "moneys", price, {.size = 16, .font = theme::kDisplay, .color = theme::kInk});
}

UI_EnsureWindow& addConfirmation(Object& root, UI_buyCoin& screen) {
    Object& group = addGroup(root, "UI_EnsureWindow");
    auto& window = group.add<UI_EnsureWindow>();
    window.uiBuyCoin = screen;
    const Dialog dialog = addDialog(group, "BUY COINS");
    window.coinNumber =
        addLabel(dialog.content, "coinNumber", dialog.body, {.size = 26, .font = theme::kHeavy, .color = theme::kGold});
    addAnswers(dialog, window.btYes, window.btNo);
    return window;
}

}  // namespace

void buildCoinScreen(Object& root) {
    setDepth(root, theme::kOverMatchDepth + 1);
    auto& screen = root.add<UI_buyCoin>();
    screen.btBack = addHeader(root, "COINS");
    screen.SumCoin = addCoinCounter(root, "").amount;
    addVideoOffer(root, screen);
    for (int pack = 0; pack < BillingManager::GOODS_COUNT; ++pack) {
        addPack(root, screen, pack);
    }
    screen.uiEnsureWindow = addConfirmation(root, screen);
}

}  // namespace tennis
