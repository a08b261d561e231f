/*
 * Plays a first run through the menus in a child process, from quick play through the choice of
 * character, training and a match to the result, then launches again over the same saved data. The
 * second run must go straight to the choice of opponent and skip the training.
 */
#include "core/game_data.h"
#include "match/flow/game_rule.h"
#include "match/players/ai_player_info.h"
#include "screens/menus/select_player_item_list.h"
#include "screens/menus/ui_choose_player_list.h"
#include "support/game_test.h"

namespace tennis {
namespace {

using testing::Contains;
using FirstLaunch = GameTest;

// With adverts, as a stranger would meet the game.
TEST_F(FirstLaunch, LeadsThroughCharacterChoiceAndTrainingToAQuickMatchAndIsRemembered) {
    inNewProcess([this] {
        launch();
        EXPECT_THAT(driver->takeSounds(), Contains("MainMenu"));
        tap("btQuickPlay");
        tap("btFemale");
        const int character = UI_ChoosePlayerList::AI_rand[0];
        tap("btNext");
        waitForText("CHOOSE YOUR OPPONENT");
        // Noted before the tap, to be compared with the name shown on the result.
        const int opponent = SelectPlayerItemList::AI_rand[0];
        tap("btNext");
        tap("btGround2");
        tap("btPlay");

        waitForScene("hardcourt");
        EXPECT_TRUE(GameRule::isTraining());
        driver->setBot(ScriptedPlayer::kGood);
        runUntil([] { return GameRule::currentGameMode == GameRule::QUICK_PLAYER; }, "the end of the training", 120);
        waitForButton("btBackToMenu", 600);
        driver->setBot({});
        runFor(0.5);
        EXPECT_TRUE(showsText(AIPlayerInfo::nameOf(false, opponent)));
        // Either result will do: the balance is the starting coins, plus 2000 if the panel shows a
        // win.
        EXPECT_EQ(GameData::readPlayerSumCoin(), GameData::kStartingCoins + (showsText("YOU WIN") ? 2000 : 0));
        EXPECT_EQ(GameData::readChooseWhichPlayer(), character);

        tap("btNext");
        waitForText("CHOOSE YOUR OPPONENT");
        closeGame();
        EXPECT_THAT(log.errors, testing::IsEmpty());
    });

    launch();
    tap("btQuickPlay");
    waitForText("CHOOSE YOUR OPPONENT");
    EXPECT_FALSE(GameData::readIsBoyPlaying());
    tap("btNext");
    tap("btPlay");
    waitForScene("hardcourt");
    // Checked without a wait this time: the match is a quick one as soon as the court appears.
    EXPECT_EQ(GameRule::currentGameMode, GameRule::QUICK_PLAYER);
}

}  // namespace
}  // namespace tennis
