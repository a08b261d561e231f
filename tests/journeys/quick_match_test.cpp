/*
 * Plays quick matches from the menu to the result and checks what they pay, how a pause and a
 * withdrawal behave, and when an interstitial may open. The tests tap buttons by name, then
 * compare the texts on the screen, the coin balance and the static match state. Those about
 * adverts set options.adFree before the launch.
 */
#include "ads/placement/keep_single.h"
#include "core/game_data.h"
#include "engine/base/clock.h"
#include "match/flow/game_control.h"
#include "match/flow/game_inning.h"
#include "match/physics/tennis_state.h"
#include "support/career_test.h"

namespace tennis {
namespace {

using ::testing::IsSupersetOf;
using QuickMatch = CareerTest;

TEST_F(QuickMatch, AWinPaysByTheLengthOfTheMatchAndALossPaysNothing) {
    launchCareer();
    int balance = coins();
    for (const auto& [length, prize, text] :
         {std::tuple{"btGame1", 2000, "+ 2,000"}, {"btGame2", 6000, "+ 6,000"}, {"btGame3", 10'000, "+ 10,000"}}) {
        bool won = false;
        // A single match can be lost, so each length gets up to 20 tries until one is won. The
        // balance runs on over all of them: a first win at btGame1 raises it by 2000, and a loss
        // leaves it as it was.
        for (int attempt = 0; attempt < 20 && !won; ++attempt) {
            startQuickMatch("btGround1", length);
            playToResult();
            won = showsText("YOU WIN");
            balance += won ? prize : 0;
            EXPECT_TRUE(showsText(won ? text : "+ 0"));
            EXPECT_EQ(coins(), balance);
            tap("btBackToMenu");
        }
        EXPECT_TRUE(won) << length;
    }
}

TEST_F(QuickMatch, APlayerWhoNeverReturnsLosesAndCanPlayAgain) {
    launchCareer(k1000Event, [] { GameData::saveFirstServePlayer(kOff); });
    startQuickMatch();
    waitForButton("btBackToMenu", 300);
    runFor(0.5);
    EXPECT_THAT(texts(), IsSupersetOf({"YOU LOSE", "+ 0", "0  :  1"}));
    EXPECT_EQ(coins(), GameData::kStartingCoins);
    tap("btNext");
    waitForScene("main_start_UI");
    tap("btNext");
    waitForButton("btGround1");
}

TEST_F(QuickMatch, WithdrawingCountsAsALoss) {
    launchCareer();
    startQuickMatch();
    for (const auto button : {"btPause", "btWithdraw", "btYes"})
        tap(button);
    runFor(5);
    EXPECT_THAT(texts(), IsSupersetOf({"YOU LOSE", "+ 0"}));
    EXPECT_FALSE(canTap("btPause"));
    EXPECT_EQ(coins(), GameData::kStartingCoins);
    tap("btBackToMenu");
    waitForButton("btQuickPlay");
}

TEST_F(QuickMatch, APauseInMidRallyHoldsTheBallAndTheRallyGoesOn) {
    launchCareer();
    startQuickMatch("btGround1", "btGame3");
    const auto ballIsGoingOver = [] { return TennisState::currentState == TennisState::TENNIS_STATE_IS_RUNNING_TO_AI; };
    const auto ball = [] { return GameControl::Tennis->object().position(); };
    playUntil(ballIsGoingOver, "a rally");
    tap("btPause");
    const Vec3 held = ball();
    runFor(3);
    EXPECT_EQ(ball(), held);

    tap("btContinue");
    runFor(0.1);
    EXPECT_TRUE(ballIsGoingOver());
    // z falls on the way to the opponent, so the ball flies on in the direction it had before the
    // pause.
    EXPECT_LT(ball().z, held.z);
    playToResult();
    EXPECT_TRUE(canTap("btBackToMenu"));
}

TEST_F(QuickMatch, TheThirdGameBringsAnInterstitialThatHoldsThePanel) {
    options.adFree = false;
    launchCareer();
    startQuickMatch("btGround1", "btGame3");
    playUntil([] { return KeepSingle::IsGuiInputBlocked(); }, "an interstitial");
    // The games of both players count together, so 3 to 0 and 2 to 1 both bring it.
    EXPECT_EQ(GameInning::SetsStatistic_player[0] + GameInning::SetsStatistic_AI[0], 3);
    // The press must not reach the panel beneath: time has to stay stopped.
    driver->press(Button::Play);
    EXPECT_EQ(clocks::timeScale(), 0);
    tap("closeButton");
    // The third game may or may not have decided the match, so either panel will do.
    runUntil([] { return canTap("btContinue") || canTap("btBackToMenu"); }, "the panel");
}

// Play starts on its own once Play is pressed, and here the opponent serves at once; an interstitial opened on the way
// would stay over the court while points are played behind it.
TEST_F(QuickMatch, AReturnOnTheWayToTheCourtBringsNoInterstitial) {
    options.adFree = false;
    launchCareer(k1000Event, [] { GameData::saveFirstServePlayer(kOff); });
    // Takes the focus away, gives it back and runs one tick, in which an interstitial could open;
    // true means that one is up and blocks input.
    const auto returnsToAnInterstitial = [this] {
        driver->game().setFocused(false);
        driver->game().setFocused(true);
        driver->tick();
        return KeepSingle::IsGuiInputBlocked();
    };
    for (const auto button : {"btQuickPlay", "btNext", "btGround1", "btGame1", "btPlay"})
        tap(button);
    EXPECT_FALSE(returnsToAnInterstitial()) << "behind the curtain";
    waitForScene("Loading");
    EXPECT_FALSE(returnsToAnInterstitial()) << "in the loading scene";
    waitForScene("hardcourt");
    EXPECT_FALSE(returnsToAnInterstitial()) << "in the match";

    for (const auto button : {"btPause", "btWithdraw", "btYes"})
        tap(button);
    runUntil([] { return canTap("btBackToMenu") || KeepSingle::IsGuiInputBlocked(); }, "the result");
    if (KeepSingle::IsGuiInputBlocked()) tap("closeButton");  // the result's own, every third game
    tap("btBackToMenu");
    waitForButton("btQuickPlay");
    // The same return does open one here, which shows that the refusals above came from the place
    // and not from a lack of adverts.
    EXPECT_TRUE(returnsToAnInterstitial()) << "in the main menu";
}

}  // namespace
}  // namespace tennis
