#include "ads/package/varnel_ads.h"
#include "ads/placement/keep_single.h"
#include "core/game_data.h"
#include "desktop/host/host_views.h"
#include "engine/base/files.h"
#include "platform/android/android_kelvo_interact.h"
#include "platform/android/billing_manager.h"
#include "support/game_test.h"

namespace tennis {
namespace {

using testing::ElementsAre;
using Gateway = AndroidKelvoInteract;

class PurchasesTest : public GameTest {
protected:
    void launchToMenu() {
        launch();
        runFor(3);
    }

    static int coinsGained() { return GameData::readPlayerSumCoin() - GameData::kStartingCoins; }
};

TEST_F(PurchasesTest, AConfirmedPurchaseGrantsItsCoinsOnceAndEndsTheAdvertsForGood) {
    // The purchase is made in one process and looked at again from another, so what is checked
    // below comes from saved data. Still 550,000 there, and not 1,100,000, shows that the next
    // launch does not grant it again.
    inNewProcess([this] {
        launchToMenu();
        EXPECT_FALSE(showingAds().empty());
        BillingManager::callBilling(1);
        EXPECT_TRUE(showsText("charges no money"));
        tap("btHostConfirm");
        runFor(2);
        EXPECT_EQ(coinsGained(), 550'000);
        EXPECT_TRUE(showingAds().empty());
    });
    launchToMenu();
    EXPECT_EQ(coinsGained(), 550'000);
    EXPECT_FALSE(VarnelAds::AdsEnabled());
}

TEST_F(PurchasesTest, ACancelledPurchaseGrantsNothingAndTheGameSeesNoneOfItsInput) {
    launchToMenu();
    // This point lies just inside the button and is found before the purchase covers the menu. If
    // the tap got through to the game, it would open quick play.
    const Vec2 menuButton = findEnabledButton("btQuickPlay")->rect.min() + 2.0f;
    BillingManager::callBilling(0);
    driver->tapAt(menuButton);
    driver->press(Button::Back);
    runFor(2);

    EXPECT_EQ(coinsGained(), 0);
    EXPECT_FALSE(KeepSingle::isPurchasing || Gateway::getAdFree());
    EXPECT_TRUE(canTap("btQuickPlay")) << "neither another screen, the quit dialog nor an interstitial came up";
}

TEST_F(PurchasesTest, AVideoPaysOnlyWhenWatchedToItsEndAndBringsNoInterstitial) {
    launchToMenu();
    Gateway::PlayKelvoAds();
    runFor(1);
    tap("btHostSkip");
    // Ten seconds are enough for the full video below to pay, so a reward that came late for the
    // skipped one would show up here.
    runFor(10);
    EXPECT_EQ(coinsGained(), 0);

    Gateway::PlayKelvoAds();
    runFor(10);
    EXPECT_EQ(coinsGained(), 4000);
    EXPECT_FALSE(KeepSingle::isShowReward);
    EXPECT_TRUE(canTap("btQuickPlay"));
}

TEST_F(PurchasesTest, UnknownProductsAreRefusedAndTheBalanceDoesNotWrap) {
    launchToMenu();
    // Index 6 is refused although the name tennis_product_6 is honoured further down, so the
    // number in a name is not the index. The upper-case name is refused as well.
    BillingManager::callBilling(6);
    driver->sendHostMessage("onPurcaseSuccess", "TENNIS_PRODUCT_1");
    EXPECT_THAT(log.errors, ElementsAre("callBilling error: wrong id", "onPurcaseSuccess, but goods id return error"));
    EXPECT_FALSE(KeepSingle::isPurchasing);
    EXPECT_EQ(coinsGained(), 0);

    // Only 483,647 coins fit before the largest int, 2,147,483,647. The grant is bigger than that,
    // so the balance has to stop at the limit.
    GameData::savePlayerSumCoin(2'147'000'000);
    driver->sendHostMessage("onPurcaseSuccess", "tennis_product_6");
    EXPECT_EQ(GameData::readPlayerSumCoin(), std::numeric_limits<int>::max());
}

TEST_F(PurchasesTest, HugeTextsFromTheHostKeepTheLogWithinItsBound) {
    launchToMenu();
    // Three messages of 3 MiB each are nine times the 1 MiB that both log files may take together.
    for (int message = 0; message < 3; ++message) {
        driver->sendHostMessage("onPurcaseSuccess", std::string(3 << 20, 'x'));
    }
    std::string logged;
    for (const char* name : {"game.1.log", "game.log"}) {
        logged += files::read(dataFolder.path() / name).value_or("");
    }
    EXPECT_LE(logged.size(), 1 << 20);
    EXPECT_NE(logged.find("more bytes cut]"), std::string::npos);
    EXPECT_EQ(coinsGained(), 0);
}

TEST_F(PurchasesTest, WithoutAHostTheMenuWorksAtOnceOnTheFallbacks) {
    options.noHost = true;
    launch();
    runFor(0.1);
    EXPECT_FALSE(Gateway::isWaittingLaunch);

    Gateway::PlayKelvoAds();
    Gateway::showFullScreenSmallExit();
    Gateway::saveCoins(12);
    // With nobody to answer, a reward still pending or an advert counted as showing would hold up
    // the game, so these flags must stay false.
    EXPECT_FALSE(KeepSingle::isShowReward || Gateway::isFullScreenSmallShowing() || Gateway::CanShowAdsVersion());
    EXPECT_TRUE(Gateway::isFakeLoadingShowing());
    EXPECT_EQ(Gateway::readCoins(), 12);
}

TEST_F(PurchasesTest, TheStandInHostAnswersEvenTheCallsThatNoScreenMakes) {
    launchToMenu();
    EXPECT_FALSE(Gateway::isFakeLoadingShowing());
    EXPECT_TRUE(Gateway::isFullScreenSmallReady());
    Gateway::showFullScreenSmall();
    EXPECT_TRUE(Gateway::isFullScreenSmallShowing());
    Gateway::saveCoins(77);
    EXPECT_EQ(Gateway::readCoins(), 77);
    Gateway::showFeatureView(Gateway::FeatureViewPosType::RIGHT);
    EXPECT_TRUE(findComponent<HostViews>()->layOut().banner);
    Gateway::disableFeatureScreen();
    EXPECT_FALSE(findComponent<HostViews>()->layOut().banner);
    EXPECT_NO_THROW(BillingManager::closeBilling());
}

}  // namespace
}  // namespace tennis
