/*
 * Drives the store and its coin screen by touch and checks card states, the dressed model, the
 * coin balance and the saved outfit against each other. Most tests prepare a save, open the store,
 * and then tap a card to try an item on or its button to buy or wear it. Trying on changes the
 * model and the card, while wearing also changes the stored dress. Other tests cover which screen
 * takes input while a confirmation is open, and the last runs a pack's button through scripted
 * orders of presses and state changes. UI_Store::instance exists while the store is open, so
 * helpers that read it need the store opened first.
 */
#include "screens/store_test.h"

#include "core/store.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "screens/menus/ui_buy_coin.h"
#include "screens/menus/ui_ensure_window.h"
#include "screens/store/model_man.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/gui_texture.h"
#include "ui_toolkit/my_button.h"

namespace tennis {
namespace {

using enum StoreItem::ItemState;
using testing::ElementsAre;

// The states in the order of the cards on the open tab. The store must be open, as the list is
// reached through its instance.
std::vector<StoreItem::ItemState> cardStates() {
    std::vector<StoreItem::ItemState> states;
    for (const auto& card : UI_Store::instance->storeItemList->storeItemList) {
        states.push_back(card->currentItemState);
    }
    return states;
}

TEST_F(StoreTest, CardsShowWhatCanBeBoughtAndWhatCanBeWorn) {
    openStore([] {
        GameData::saveManRacketEquip(0, item_state::kBought);
        GameData::saveManRacketEquip(1, item_state::kBoughtAndWorn);  // with an outfit that has been changed since
        GameData::saveManRacketEquip(2, item_state::kWornUnbought);
    });
    // Three different saved states give the same result on the first three cards: owned but not
    // worn. The fourth is what the player wears now, whatever the save says about the second and
    // third.
    EXPECT_THAT(cardStates(), ElementsAre(EQUIP_NOT_EQUIP, EQUIP_NOT_EQUIP, EQUIP_NOT_EQUIP, NULL_HAVE_EQUIP,
                                          BUY_NOT_EQUIP, BUY_NOT_EQUIP, BUY_NOT_EQUIP));
    const std::vector<std::string> shown = texts();
    EXPECT_EQ(std::ranges::count(shown, "400,000"), 1) << "the outfit's own racket has no price";
    EXPECT_EQ(std::ranges::count(shown, "+power 10%"), 1);

    // Kept from before the touch, to compare with the button after a press that slides off and is
    // let go elsewhere.
    const TexturePtr equipLook = card(0).equipsTexture[0];
    driver->touchDown(card(0).btBuy->hitRect().center());
    driver->tick();
    driver->touchMove(at(0.5f, 0.6f));
    driver->touchUp();
    runFor(1);
    EXPECT_EQ(card(0).objectBuyButton->require<GUITexture>().m_texture, equipLook);
}

TEST_F(StoreTest, BeforeACharacterIsChosenTheWornItemsAreForSale) {
    launchAsNewPlayer();
    open("btStore", "SCARF");
    // With no character chosen, a worn item is still offered for sale. For a chosen one the worn
    // racket has the state NULL_HAVE_EQUIP instead.
    EXPECT_EQ(card(6).currentItemState, BUY_HAVE_EQUIP);
}

TEST_F(StoreTest, ATapTriesAnItemOnAndSavesNothing) {
    openStore([] { GameData::saveChooseWhichPlayer(2); });
    const auto& clips = model().object().require<ClipPlayer>();
    EXPECT_TRUE(clips.isPlaying("Walk"));

    openTab("btCap");
    EXPECT_FALSE(clips.isPlaying("Walk"));
    tapCard(1);
    // The card counts as worn while it is still for sale, which is how an item being tried on
    // differs from one that is owned.
    EXPECT_EQ(card(1).currentItemState, BUY_HAVE_EQUIP);
    EXPECT_EQ(textureOf(*model().objectCap), Store::cap[1]);
    EXPECT_EQ(textureOf(*model().objectScarf), "");

    openTab("btRacket");
    EXPECT_EQ(textureOf(*model().objectCap), "");
    // The scarf's texture comes from the same table as the caps.
    EXPECT_EQ(textureOf(*model().objectScarf), Store::cap[4]);
    // The stored dress is still the one listed for character 2, so the trial never reached the
    // save.
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress(), Store::AI_Body_limb[2]);
}

TEST_F(StoreTest, ADragScrollsAsFarAsTheLastCardAndChoosesNothing) {
    openStore();
    const auto before = cardStates();
    for (int step = 0; step < 6; ++step) {
        scrollOn();
    }
    // Six scrolls end with three cards still taking input, so the list stops at its last card and
    // does not run on into empty space.
    EXPECT_EQ(list().currentLeftNumber, 5);
    EXPECT_EQ(cardsTakingInput().size(), 3u);
    EXPECT_TRUE(showsText("1,000,000"));
    // The drags pass over cards, and a drag taken for a tap would have changed one of these
    // states.
    EXPECT_EQ(cardStates(), before);
}

TEST_F(StoreTest, WearingClothesMatchesTheSkinAndTheCollarAndMovesTheMarker) {
    openStore([] {
        GameData::saveManClothesEquip(1, item_state::kBought);
        GameData::saveManClothesEquip(2, item_state::kBought);
    });
    openTab("btClothes");
    // The cast to a reference throws if the model on show is not the man, so the test cannot go on
    // with the wrong one.
    const auto& man = dynamic_cast<model_man&>(model());

    tapCard(2);
    tapCardButton(1);
    // The third card was tried on first, but wearing the second ends that trial and leaves a
    // single worn card.
    EXPECT_THAT(cardStates(), ElementsAre(BUY_NOT_EQUIP, NULL_HAVE_EQUIP, EQUIP_NOT_EQUIP, EQUIP_NOT_EQUIP,
                                          BUY_NOT_EQUIP, BUY_NOT_EQUIP));
    // Places in the list and clothes numbers differ: card 1 stores 2, and card 2 stores 4 below.
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress()[boy_slot::kClothes], 2);
    EXPECT_EQ(GameData::PlayerCurrentAddress[boy_slot::kCollar], -1);
    EXPECT_TRUE(man.objectRecyleNeck->activeInScene());

    tapCardButton(2);
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress()[boy_slot::kClothes], 4);
    // These clothes have a collar, so the slot goes from -1 to 0, the collar takes the clothes'
    // own texture, and the neck object shown with the other clothes is hidden.
    EXPECT_EQ(GameData::PlayerCurrentAddress[boy_slot::kCollar], 0);
    EXPECT_EQ(textureOf(*man.objectClothesNeck), Store::clothes[4]);
    EXPECT_FALSE(man.objectRecyleNeck->activeInScene());
}

TEST_F(StoreTest, AWomanHasHerOwnClothesAndHerLastCoinsWillDo) {
    openStore([] {
        GameData::saveIsBoyPlaying(kOff);
        GameData::saveChooseWhichPlayer(5);
        // Exactly the price of the first item, so the balance must end at 0 and a purchase that
        // uses up the last coin must go through.
        GameData::savePlayerSumCoin(200'000);
    });
    openTab("btClothes");
    EXPECT_EQ(list().storeItemList.size(), 5u);
    buy(0);
    tapCardButton(0);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 0);
    EXPECT_EQ(GameData::readGirlPlayerCurrentDress()[girl_slot::kClothes], 2);
    EXPECT_EQ(textureOf(*model().objectClothes), Store::girlClothes[2]);
    // Her purchase leaves the man's record for the same place untouched.
    EXPECT_EQ(GameData::readManClothesEquip()[0], item_state::kNotOwned);
}

TEST_F(StoreTest, TheConfirmationTakesAllInputAndOneBackPressClosesOnlyIt) {
    options.adFree = false;
    openStore();
    tapCardButton(0);
    runFor(1.5);
    EXPECT_TRUE(showsText("Prize: 200,000"));
    for (const VisibleButton& button : visibleButtons()) {
        // While the window is open, a button is enabled exactly when it is one of the two answers.
        EXPECT_EQ(button.enabled, button.name == "btYes" || button.name == "btNo") << button.name;
    }

    driver->press(Button::Back);
    // The first Back press closes the window and leaves the store open with the balance unchanged.
    // The second one leaves the store.
    EXPECT_TRUE(canTap("btCap") && !canTap("btYes"));
    EXPECT_EQ(GameData::readPlayerSumCoin(), 350'000);
    driver->press(Button::Back);
    EXPECT_TRUE(canTap("btQuickPlay") && !canTap("btYes"));
    EXPECT_FALSE(UI_Store::instance);
}

TEST_F(StoreTest, AWatchedVideoAddsToTheBalanceOnShow) {
    options.adFree = false;
    openStore();
    tap("btMovie");
    // The starting 350,000 and the reward of 4,000.
    waitForText("354,000");
    EXPECT_TRUE(showsText("4,000 coins added"));
}

TEST_F(StoreTest, WithoutAHostNothingIsSoldForMoney) {
    options.noHost = true;
    openStore();
    EXPECT_FALSE(canTap("btMovie"));
    open("btButCoin", "15,000,000 bucks");
    // Nor do the packs look as if they could be bought.
    EXPECT_FALSE(canTap("btBuys5"));
    EXPECT_LT(findObject("btBuys5")->require<GUITexture>().shownColor().r, GUITexture::kNeutralTint.r * 0.6f);
    // Touches the pack's place on the screen directly, since the point is that a press there does
    // nothing.
    driver->tapAt(findObject("btBuys5")->require<MyButton>().hitRect().center());
    runFor(1.5);
    EXPECT_FALSE(canTap("btMovie"));
    EXPECT_EQ(GameData::readPlayerSumCoin(), 350'000);
}

TEST_F(StoreTest, AMissingCoinScreenLeadsBackToTheMainMenu) {
    openStore();
    // Put in place before the tap, so that the coin screen has nothing to be built from when it is
    // asked for.
    registerTemplate("UI/UI_BuyCoin", {});
    tap("btButCoin");
    waitForButton("btQuickPlay");
    EXPECT_FALSE(UI_Store::instance);
}

TEST_F(StoreTest, CardsScrolledBehindTheModelTakeNoTaps) {
    openStore();
    scrollOn();
    const auto before = cardStates();
    // Makes sure that the scroll moved the first card left of the list camera's edge; otherwise
    // the taps below would prove nothing. The viewport is a fraction of the width: 0.3 of 1280
    // would put the edge at 384.
    ASSERT_LT(card(0).btBuy->hitRect().center().x, list().setCam->viewport.x * screen::size().x);
    tapCard(0);
    tapCardButton(0);
    EXPECT_EQ(cardStates(), before);
    EXPECT_FALSE(canTap("btYes"));
}

TEST_F(StoreTest, TheCoinScreensConfirmationHandsInputBackWhenItCloses) {
    openStore();
    open("btButCoin", "USD");
    EXPECT_FALSE(canTap("btYes"));
    UI_buyCoin::instance->SetButtonEnable(0);
    // The window is opened by direct calls and not by tapping a pack, so the test covers how it
    // closes and hands input back.
    UI_buyCoin::instance->uiEnsureWindow->Show(UI_EnsureWindow::HowMuch::buy1500);
    waitForText("1500 bucks?");
    driver->press(Button::Back);
    EXPECT_TRUE(canTap("btBuys0") && !canTap("btYes"));
}

// Screens switch buttons by writing the state, in any order with presses and with colours that they set.
enum class Step { Press, LetGo, Disable, Enable, Gild };

// One script for the button. The name is added to failure messages, so that they tell which order
// of steps went wrong.
struct Order {
    std::string_view name;
    std::vector<Step> steps;
};

// Returns where the label is drawn, its y, and not how tall it is. The label is found by its text.
// A missing one is recorded as a failure and gives 0, and the test runs on.
float drawnHeight(const GUIText& label) {
    for (const auto& [text, rect] : visibleTexts()) {
        if (text == label.m_Text) return rect.y;
    }
    ADD_FAILURE() << label.m_Text << " is not shown";
    return 0;
}

TEST_F(StoreTest, APacksLookComesBackToWhatWasSetWhateverItWentThrough) {
    openStore();
    open("btButCoin", "USD");
    auto& button = findObject("btBuys0")->require<MyButton>();
    const auto& face = button.object().require<GUITexture>();
    auto& coins = button.object().findChild("coins")->require<GUIText>();
    const Rect hit = button.hitRect();
    // The place at rest and the colour are read before the first script, as later ones compare
    // against them.
    const float coinsAtRest = drawnHeight(coins);
    const Color original = coins.m_Color;
    const Color gold = rgb(0xffd040);

    using enum Step;
    // Each script ends with the finger lifted and the button enabled, so the next one starts from
    // rest.
    const std::vector<Order> orders{
        {"a colour set while disabled", {Disable, Gild, Enable}},
        {"disabled under the finger", {Press, Disable, LetGo, Enable}},
        {"enabled under the finger", {Press, Disable, Enable, LetGo}},
        {"disabled twice over", {Disable, Enable, Disable, Enable}},
        {"disabled twice in a row", {Disable, Disable, Enable}},
        {"pressed while disabled", {Disable, Press, LetGo, Enable}},
        {"a colour set while pressed", {Press, Gild, LetGo}},
        {"all of it", {Press, Disable, Gild, LetGo, Enable, Press, Disable, Enable, LetGo}},
    };
    for (const auto& [name, steps] : orders) {
        SCOPED_TRACE(name);
        // Resets the label and the expected colour together. From here on, set holds the colour
        // that the label must return to.
        Color set = coins.m_Color = original;
        for (const Step step : steps) {
            switch (step) {
                case Press: driver->touchDown(hit.center()); break;
                // Off the pack first, so that no purchase begins.
                case LetGo: driver->touchMove({hit.x - 20, hit.y - 20}), driver->touchUp(); break;
                // The state is written straight to the field, as the screens do, so the look has
                // to follow from the state found on the next ticks.
                case Disable: button.button_state = MyButton::ButtonState::DISABLE; break;
                case Enable: button.button_state = MyButton::ButtonState::NORMAL; break;
                // The expectation changes too: after Disable, Gild, Enable the label must show
                // gold. Bringing back the colour from before the disabling would fail.
                case Gild: coins.m_Color = set = gold; break;
            }
            driver->tick(2);
            // Checked after each step, so a press or release on a disabled button must not
            // brighten it. The limit follows the colour last set: gold has a green of 208 out of
            // 255, so less than about 125 may show.
            if (button.button_state == MyButton::ButtonState::DISABLE) {
                EXPECT_LT(face.shownColor().r, GUITexture::kNeutralTint.r * 0.6f);
                EXPECT_LT(coins.shownColor().g, set.g * 0.6f);
            }
        }
        // Compared exactly, so a tint or shift that is left over, or applied twice, shows up here.
        EXPECT_EQ(face.shownColor(), GUITexture::kNeutralTint);
        EXPECT_EQ(coins.shownColor(), set);
        EXPECT_EQ(face.GetScreenRect(), hit);
        EXPECT_EQ(drawnHeight(coins), coinsAtRest);
    }
    // None of the scripts may count as a click, even those that press and let go.
    EXPECT_FALSE(button.isClicked);
}

}  // namespace
}  // namespace tennis
