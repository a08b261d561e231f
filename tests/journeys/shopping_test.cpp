/*
 * Follows coins and goods from the store to their effects: textures and player values on court,
 * records on disk, and the screens that open when the coins run out. Each purchase goes through
 * the real buttons, and the results are read from GameData, from the texts shown or from the match
 * scene. The last two tests cover the coin screen, opened once from the store and once over a
 * paused match, and check that the way back leads to where the player came from.
 */
#include "core/store.h"
#include "engine/base/clock.h"
#include "match/flow/game_rule.h"
#include "match/physics/tennis_hit_force.h"
#include "match/players/ai_player_difficulty.h"
#include "screens/store_test.h"

namespace tennis {
namespace {

class ShoppingJourney : public StoreTest {
protected:
    void playQuickMatch() {
        tap("btQuickPlay");
        tap("btNext");
        tap("btPlay");
        waitForScene("hardcourt");
        runFor(2);
    }

    static std::vector<std::string> texturesOnThePlayer() {
        std::vector<std::string> names;
        for (const MeshRenderer* part : playerSide.body->getAllInTree<MeshRenderer>()) {
            // Parts without a material or a main texture are left out, since they have no texture
            // to name.
            if (part->material && part->material->mainTexture) names.push_back(textureOf(part->object()));
        }
        return names;
    }
};

TEST_F(ShoppingJourney, WhatIsBoughtAndWornIsSeenOnCourtAndMakesThePlayerFasterAndStronger) {
    openStore();
    buy(0);
    EXPECT_TRUE(showsText("150,000"));
    EXPECT_EQ(GameData::readBoyPlayerCurrentDress(), Store::AI_Body_limb[kCharacter]) << "buying does not wear";
    // The card's button buys an item that is not owned yet; once it is bought, the same button
    // puts it on.
    tapCardButton(0);
    openTab("btScarf");
    buy(0);
    tapCardButton(0);
    // The cap cost 100,000: the 150,000 left after the racket have become 50,000.
    EXPECT_TRUE(showsText("50,000"));
    tap("btBack");

    playQuickMatch();
    EXPECT_THAT(texturesOnThePlayer(), testing::IsSupersetOf({Store::racket[0], Store::cap[0]}));
    EXPECT_NEAR(playerSide.runSpeed, Side::srcRunSpeed + AIPlayerDifficulty::runspeedAdd + 0.045f, 1e-5);
    // The wanted angle is 0.5 * 0.075 = 0.0375 below the source value.
    EXPECT_NEAR(TennisHitForce::subAngleNet, TennisHitForce::subAngleNetSrc - 0.5f * 0.075f, 1e-5);
}

TEST_F(ShoppingJourney, APurchaseIsWholeOnDiskBeforeItsTickHasEnded) {
    inNewProcess([this] {
        openStore();
        tapCardButton(0);
        runFor(0.4);
        // Stands for a kill straight after the payment, before the end of the tick can write anything.
        struct Killer : Component {
            void onLateUpdate() override {
                // std::_Exit runs no destructors or exit handlers and flushes no streams, so only
                // what was already written can be found by the next launch.
                if (GameData::playerSumCoin != GameData::kStartingCoins) std::_Exit(0);
            }
        };
        // Added only once the question is open, so that btYes is the one tap left to make.
        createObject("Killer").add<Killer>();
        tap("btYes");
        FAIL() << "nothing was paid";
    });
    launch();
    // Coins and racket are checked together: a payment without the goods, or goods without the
    // payment, would be half a purchase.
    EXPECT_EQ(GameData::readPlayerSumCoin(), 150'000);
    EXPECT_EQ(GameData::readManRacketEquip()[0], item_state::kBought);
}

TEST_F(ShoppingJourney, TooFewCoinsLeadToTheCoinScreenAndAllTheWayBack) {
    launchMenus();
    tap("btQuickPlay");
    tap("btNext");
    open("btStore", "SCARF");
    // The item costs 400,000, as the fall from 900,000 to 500,000 further down shows, and the
    // player has less than that.
    buy(1);
    waitForText("$1.99 USD");
    EXPECT_TRUE(showsText("200,000 bucks") && showsText("350,000"));
    // The store is gone while the coin screen is up, so btBack has to open it anew.
    EXPECT_FALSE(UI_Store::instance);
    EXPECT_EQ(GameData::readManRacketEquip()[1], item_state::kNotOwned);

    runFor(0.5);
    tap("btBuys1");
    tap("btHostConfirm");
    waitForText("900,000", 0.1);
    open("btBack", "SCARF");
    buy(1);
    EXPECT_TRUE(showsText("500,000"));
    tap("btBack");
    waitForButton("btGround1");
}

TEST_F(ShoppingJourney, APlayerWhoCannotPayToSaveAMatchCanBuyCoinsOverIt) {
    options.adFree = false;
    launchMenus(GameData::savePlayingGameNumberGame);  // so that no interstitial is due
    for (const char* button : {"btWorldTour", "btNext", "btPlay", "btReady"}) {
        tap(button);
        runFor(0.5);
    }
    tap("btPause");
    GameData::savePlayerSumCoin(0);
    // The second visit shows that opening and leaving the coin screen once leaves nothing behind
    // that blocks it.
    for (int visit = 0; visit < 2; ++visit) {
        open("btSaveAndQuit", "$1.99 USD");
        EXPECT_THAT(showingAds(), testing::IsEmpty());
        driver->press(Button::Back);
        runFor(1);
        EXPECT_TRUE(canTap("btContinue") && !showsText("USD"));
        // The match must stay paused after the coin screen closes.
        EXPECT_EQ(clocks::timeScale(), 0);
    }

    // Kept so that the screen can be registered again after the test has replaced it with an empty
    // builder.
    const Template coinScreen = loadTemplate("UI/UI_BuyCoin");
    registerTemplate("UI/UI_BuyCoin", {});
    tap("btSaveAndQuit");
    runFor(1);
    EXPECT_TRUE(canTap("btContinue")) << "a missing coin screen must not strand the match";
    registerTemplate("UI/UI_BuyCoin", coinScreen.build);

    open("btSaveAndQuit", "$1.99 USD");
    tap("btBuys0");
    tap("btHostConfirm");
    open("btBack", "CONTINUE");
    // Buying coins does not save the match by itself; the button has to be tapped again, and only
    // then is the cost taken from the 200,000.
    tap("btSaveAndQuit");
    waitForScene("main_start_UI");
    EXPECT_EQ(GameData::readPlayerSumCoin(), 200'000 - GameRule::saveCostCoin);
}

}  // namespace
}  // namespace tennis
