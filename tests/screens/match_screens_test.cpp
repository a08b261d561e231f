/*
 * Checks what the screens of a match show and what the game saves and pays as points, games and
 * matches end. Points are awarded by setting the loser and the match phase, so a score is reached
 * without playing for it. On top of that the tests press buttons, leave and return, or end the
 * process and launch again from the saved data. Coins are compared with exact sums, which shows
 * both that a prize was paid and that it was paid once. The last tests cover the rounding of
 * prizes and the layout of the panel.
 */
#include "content/interface/box.h"
#include "core/game_data.h"
#include "engine/base/clock.h"
#include "engine/base/screen.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_rule.h"
#include "match/flow/match_phase.h"
#include "match/flow/tour_draw.h"
#include "match/physics/ball_state.h"
#include "screens/match/game_over_ui.h"
#include "screens/match/playing_ui.h"
#include "screens/match/the_same_part.h"
#include "screens/match/tour_stage.h"
#include "screens/menus/draw_rules.h"
#include "screens/menus/ui_tour_info.h"
#include "support/career_test.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::IsSupersetOf;
using Message = MatchDisplay::middleGUITextState;

// Entering the tournament costs 250,000 coins, so this is the balance from which prizes in a tour
// match are counted.
constexpr int kAfterFee = GameData::kStartingCoins - 250'000;
constexpr float kWidestCard = 720;  // design units
constexpr float kCardShadow = 24;   // design units on either side, which the card's picture includes

// Points are handed out here instead of played, to reach a score quickly.
class MatchScreens : public CareerTest {
protected:
    void startTourMatch() {
        launchCareer();
        openTournament();
        playFromTourInfo();
        skipWalkOn();
    }

    // Stops as the celebration of the last point begins.
    void award(Contestant winner, int points) {
        // Each point needs a running rally first, and a panel between games is continued on the
        // way. Because the function returns right after setting the phase, the panel that follows
        // a game is not up yet and callers wait for it.
        for (; points > 0; --points) {
            runUntil([] { return MatchPhase::currentGameState == MatchPhase::GAME_RUNNING || canTap("btContinue"); },
                     "the next point");
            if (canTap("btContinue")) tap("btContinue");
            runUntil([] { return MatchPhase::currentGameState == MatchPhase::GAME_RUNNING; }, "the serve");
            // The phase change settles the point by who failed, so the loser must be set before
            // it. A point for the player is a failure of the opponent.
            GameRule::fail_Player = winner == GameRule::PLAYER ? GameRule::AI_PLAYER : GameRule::PLAYER;
            MatchPhase::SetGameState(MatchPhase::GAME_OVER);
            driver->tick();
        }
    }

    void leaveAndReturn() {
        // The pair stands for leaving the application and coming back, the moment at which the
        // game saves and settles.
        driver->game().setPaused(true);
        driver->game().setPaused(false);
    }
};

TEST_F(MatchScreens, TheUmpireCallsEachScore) {
    launchCareer();
    startQuickMatch();
    skipWalkOn();
    runFor(3);
    struct Call {
        Message message;
        int player, opponent;
        bool tieBreak;
        std::string text;
        std::vector<std::string> voices;
    };
    // Points become tennis scores, so 1 and 1 read 15 - 15 and 0 and 2 read 0 - 30. In a tie-break
    // the plain numbers are shown and no voice calls them.
    for (const Call& call : std::vector<Call>{
             {Message::SCORES, 1, 1, false, "15 - 15", {"Scores15", "All"}},
             {Message::SCORES, 0, 2, false, "0 - 30", {"Scores0", "Scores30"}},
             {Message::SCORES, 6, 5, true, "6 - 5", {}},
             {Message::DEUCE, 3, 3, false, "Deuce", {"Deuce"}},
             {Message::ADVANTAGE, 4, 3, false, "AD-40", {"Advatange", "Server"}},
             {Message::ADVANTAGE, 3, 4, false, "40-AD", {"Advatange", "Receiver"}},
         }) {
        GameInning::player_scores = call.player;
        GameInning::AI_player_scores = call.opponent;
        GameRule::isSetDetermineVictory = call.tieBreak;
        // Drops whatever was heard before this call, so that only its own voices are compared.
        driver->takeSounds();
        Playing_UI::uiPlayingInstance->ShowMiddle(call.message);
        runFor(0.4);
        EXPECT_THAT(texts(), Contains(call.text));
        runFor(2);
        auto sounds = driver->takeSounds();
        // The match goes on behind the calls and can add this sound at any time, so it is left out
        // of the comparison.
        std::erase(sounds, "TennisLand");
        EXPECT_THAT(sounds, ElementsAreArray(call.voices)) << call.text;
        EXPECT_FALSE(showsText(call.text));
    }
}

TEST_F(MatchScreens, TheSpeedAndTheBannerTakeTurnsAndABadgeGoesByItself) {
    launchCareer();
    startQuickMatch();
    skipWalkOn();
    Playing_UI& display = *Playing_UI::uiPlayingInstance;
    BallState::currentTennisSpeed = 123.44f;
    display.ShowTennisSpeed();
    // The second badge must replace the first: after GOOD, the one for LATE may no longer be
    // enabled.
    for (const auto occasion : {MatchDisplay::HitOccasion::LATE, MatchDisplay::HitOccasion::GOOD}) {
        MatchDisplay::hit_occasion = occasion;
        display.ShowHitOccasion();
    }
    runFor(0.5);
    EXPECT_TRUE(display.good->enabled() && !display.late->enabled());
    EXPECT_EQ(display.good->m_Color, GUITexture::kNeutralTint);
    runFor(5);
    EXPECT_FALSE(display.good->enabled());
    EXPECT_THAT(texts(), Contains("123.4km/h"));

    // Speed and banner share a place, so the set points must push out the speed shown a moment
    // before.
    display.ShowBreakPoint(MatchDisplay::break_point::TWO_SET_POINT);
    runFor(5);
    EXPECT_THAT(texts(), Contains("2 set points"));
    EXPECT_FALSE(showsText("km/h"));
}

TEST_F(MatchScreens, TheBoardFollowsTheCallAndThePanelListsTheSetsAndFigures) {
    startTourMatch();
    award(GameRule::PLAYER, 1);
    waitForText("15 - 0");
    // The reference stays on the board's own text. It still reads 0 while the umpire calls 15 - 0
    // and changes only once the call has gone.
    const GUIText& points = *Playing_UI::uiPlayingInstance->playerScores;
    EXPECT_EQ(points.m_Text, "0");
    runUntil([] { return !showsText("15 - 0"); }, "the call to end");
    runFor(0.2);
    EXPECT_EQ(points.m_Text, "15");

    // With the point already given this makes 8, which is two games. Sets start at 4 - 4 here, so
    // the first one ends 6 - 4.
    award(GameRule::PLAYER, 7);
    waitForButton("btContinue");
    runFor(0.5);
    const TheSamePart& block = *GameOver_UI::instance->uiSamePart;
    EXPECT_EQ(block.guiSetsPlayer->m_Text, "   6   -   -   -   -");

    // Four points make one game, which takes the second set from 4 - 4 to 4 - 5.
    award(GameRule::AI_PLAYER, 4);
    // Written during the celebration, before the panel reads them. Two of three is cut down to
    // 66.0%, a sum of zero shows -- because there is no share to work out, and 187.26 is rounded
    // to 187.3.
    GameInning::firstServeSum_player = 3;
    GameInning::firstServeSuccess_player = 2;
    GameInning::firstServeSum_AI = 0;
    GameInning::serveFastest_player = 187.26f;
    waitForButton("btContinue");
    runFor(0.5);
    EXPECT_EQ(block.guiSetsAI->m_Text, "   4   5   -   -   -");
    EXPECT_THAT(texts(), IsSupersetOf({"66.0%", "--", "187.3km/h"}));
}

TEST_F(MatchScreens, OnePressActsOnOneScreen) {
    startTourMatch();
    driver->press(Button::Back);
    tap("btWithdraw");
    // The question lies over the pause panel. Play must not answer it or reach the panel below,
    // and each Back closes just one layer: first the question, then the panel.
    driver->press(Button::Play);
    EXPECT_TRUE(canTap("btYes"));
    EXPECT_FALSE(canTap("btSaveAndQuit"));
    driver->press(Button::Back);
    runFor(0.5);
    EXPECT_FALSE(canTap("btYes"));
    EXPECT_TRUE(canTap("btContinue"));
    driver->press(Button::Back);
    runFor(0.5);
    EXPECT_EQ(MatchPhase::currentGameState, MatchPhase::GAME_RUNNING);

    award(GameRule::PLAYER, 4);
    tap("btWithdraw");
    tap("btNo");
    runFor(0.5);
    driver->press(Button::Back);
    runFor(0.5);
    EXPECT_TRUE(canTap("btPause"));
}

TEST_F(MatchScreens, ALostMatchIsSettledOnceWhenTheApplicationIsLeftAfterMatchPoint) {
    startTourMatch();
    // Sixteen points are four games, or two sets from 4 - 4 to 4 - 6, which loses the match.
    award(GameRule::AI_PLAYER, 16);
    driver->press(Button::Back);
    EXPECT_FALSE(canTap("btContinue"));
    // Leaving during the celebration already pays the 63,000. Leaving twice more, before and after
    // the results are opened, must add nothing.
    leaveAndReturn();
    EXPECT_EQ(coins(), kAfterFee + 63'000);
    runFor(3);
    leaveAndReturn();
    tap("btMatchResults");
    runFor(3);
    leaveAndReturn();
    EXPECT_THAT(texts(), IsSupersetOf({"You are in first round!", "+90", "+63,000"}));
    EXPECT_EQ(coins(), kAfterFee + 63'000);
    EXPECT_EQ(saveState(), tour_save::kNothing);
}

TEST_F(MatchScreens, AWonRoundIsKeptAndCreditedOnceWhenTheGameIsKilledAfterMatchPoint) {
    inNewProcess([this] {
        startTourMatch();
        award(GameRule::PLAYER, 15);
        tap("btPause");  // saves the match one point from its end
        tap("btContinue");
        award(GameRule::PLAYER, 1);
    });
    // The new process knows only what was saved. The next round being on offer shows that the win
    // was kept, and the unchanged balance that no second fee is taken.
    launch();
    openTournament();
    EXPECT_TRUE(showsText("State: Quarter-Final"));
    playFromTourInfo();
    EXPECT_EQ(coins(), kAfterFee);
    EXPECT_EQ(GameData::AICurrentScores[kPlayer], 180);
    // The four rows hold the eight quarter-finalists, each of whom has gained 180 points for
    // getting here. A round credited twice would show as 360.
    for (int row = 0; row < 4; ++row) {
        for (const int character : TourDraw::playerVsAI[row])
            EXPECT_EQ(GameData::AICurrentScores[character], 180);
    }
}

// A match of one game, whose winner is paid 2,000 coins.
TEST_F(MatchScreens, AQuickMatchWonIsPaidOnceWhetherTheGameIsKilledOrLeftInTheCelebration) {
    constexpr int kPrize = GameRule::quickPlayAddMoney[0];
    inNewProcess([this] {
        launchCareer();
        startQuickMatch();
        skipWalkOn();
        award(GameRule::PLAYER, 4);
    });
    launch();
    waitForButton("btQuickPlay");
    // The first process ended before the winning panel opened, so the prize must have been saved
    // as the last point was settled.
    EXPECT_EQ(coins(), GameData::kStartingCoins + kPrize);

    startQuickMatch();
    skipWalkOn();
    award(GameRule::PLAYER, 4);
    leaveAndReturn();
    // Coming back during the celebration must not skip it: the panel is not there yet and the
    // clock still runs. The second return finds the panel open and may not pay again.
    EXPECT_FALSE(showsText("YOU WIN"));
    EXPECT_NE(clocks::timeScale(), 0);
    waitForText("YOU WIN");
    leaveAndReturn();
    EXPECT_TRUE(showsText("+ " + GameRule::GetCoinString(kPrize)));
    EXPECT_EQ(coins(), GameData::kStartingCoins + 2 * kPrize);
}

// The next round is kept against a kill, but only leaving the tour information saves it for the player.
TEST_F(MatchScreens, AWonRoundOffersItsNextMatchAsNotYetSaved) {
    const auto playButtonShows = [](int texture) {
        const UI_TourInfo& info = *findComponent<UI_TourInfo>();
        // Picture 0 stands for a match not yet saved and picture 1 for a saved one.
        return info.guiPlayButton->m_texture == info.playButton[texture];
    };
    inNewProcess([&] {
        startTourMatch();
        award(GameRule::PLAYER, 16);
        waitForButton("btNext");
        tap("btNext");
        waitForText("State: Quarter-Final");
        EXPECT_TRUE(playButtonShows(0));
    });
    launch();
    openTournament();
    EXPECT_TRUE(showsText("State: Quarter-Final"));
    EXPECT_TRUE(playButtonShows(0));
    // Going back from the tour information saves the match, so the button has changed when the
    // screen is opened again.
    tap("btBack");
    tap("btNext");
    waitForText("State: Quarter-Final");
    EXPECT_TRUE(playButtonShows(1));
}

TEST_F(MatchScreens, TheOpponentIsRedrawnOnlyBeforeTheFirstPointAndTheCourtKeepsItsOwn) {
    startTourMatch();
    const std::string onCourt = opponentName();
    // A redraw may pick the same opponent again, so up to 20 tries are made until the name
    // differs.
    for (int attempt = 0; attempt < 20 && opponentName() == onCourt; ++attempt)
        leaveAndReturn();
    const std::string redrawn = opponentName();
    EXPECT_NE(redrawn, onCourt);
    tap("btContinue");
    // The court goes on naming the opponent who walked on, although the draw already holds
    // another.
    EXPECT_THAT(texts(), Contains(onCourt));

    award(GameRule::PLAYER, 1);
    // Once a point has been played, returning must leave the draw alone. Several tries are needed,
    // since a single redraw could repeat the name by chance.
    for (int attempt = 0; attempt < 5; ++attempt)
        leaveAndReturn();
    EXPECT_EQ(opponentName(), redrawn);
}

TEST_F(MatchScreens, WithdrawingPaysTheStagePrizeAndEndsTheTournament) {
    startTourMatch();
    for (const auto button : {"btPause", "btWithdraw", "btYes"})
        tap(button);
    waitForText("You are in first round!");
    // The withdrawal has already paid the first-round prize, the same 63,000 as for a lost match,
    // and leaving on the results must not pay it twice.
    leaveAndReturn();
    EXPECT_EQ(coins(), kAfterFee + 63'000);
    EXPECT_EQ(saveState(), tour_save::kNothing);
    driver->press(Button::Back);
    waitForButton("btRank");
}

TEST_F(MatchScreens, SavingWithTooFewCoinsOpensTheCoinScreenAndComesBackToAPanel) {
    options.adFree = false;
    startTourMatch();
    // One coin short of the price, so saving must lead to the coin screen and take nothing.
    GameData::savePlayerSumCoin(GameRule::saveCostCoin - 1);
    award(GameRule::PLAYER, 4);
    tap("btSaveAndQuit");
    waitForText("bucks");
    EXPECT_THAT(showingAds(), ::testing::IsEmpty());
    driver->press(Button::Back);
    runFor(1);
    EXPECT_FALSE(showsText("bucks"));
    EXPECT_TRUE(showsText("BETWEEN GAMES"));
    EXPECT_EQ(coins(), GameRule::saveCostCoin - 1);
}

TEST_F(MatchScreens, AWalkOnThatTheCoinScreenCutShortDoesNotRestartThePoint) {
    // Exactly the entry fee, which leaves nothing to pay for saving, so btSaveAndQuit opens the
    // coin screen in the middle of the walk-on.
    launchCareer(k1000Event, [] { GameData::savePlayerSumCoin(250'000); });
    openTournament();
    playFromTourInfo();
    for (const auto button : {"btPause", "btSaveAndQuit", "btBack", "btContinue"})
        tap(button);
    // The phase could pass through the waiting serve for a single tick, so it is checked after
    // every one of the 300.
    for (int tick = 0; tick < 300; ++tick) {
        driver->tick();
        ASSERT_NE(MatchPhase::currentGameState, MatchPhase::GAME_WAITING_SERVE);
    }
}

TEST_F(MatchScreens, APanelHidesTheAdvertBoardsAndSwitchesTheSound) {
    launchCareer();
    startQuickMatch();
    skipWalkOn();
    tap("btPause");
    tap("btVoice");
    EXPECT_FALSE(GameData::readSound());
    EXPECT_FALSE(canTap("btSaveAndQuit"));
    EXPECT_EQ(findObject("3d_scene_1"), nullptr);

    // The question is opened straight from the panel's code. Answering no must bring back both the
    // scene hidden by the pause and the normal speed of the clock.
    GameOver_UI::instance->JustShowWithDraw(Withdraw::WithdrawCall::GAME_ESCAPE);
    tap("btNo");
    EXPECT_NE(findObject("3d_scene_1"), nullptr);
    EXPECT_EQ(clocks::timeScale(), GlobalDefine::timeScaleSpeed);
}

TEST(StagePrize, IsRoundedUpAboveFourHundred) {
    GameRule::currentGameMode = GameRule::WT_1000;
    GameRule::WT1000CurrentMatch = draw_rules::kQuarterFinal;
    // A remainder up to 400 is dropped and anything above it goes up to the next thousand: 41,400
    // gives 41,000, while 41,401 gives 42,000.
    for (const auto& [share, prize] : {std::pair{41'400, 41'000}, {41'401, 42'000}, {42'000, 42'000}, {0, 0}}) {
        GameRule::coinWTEightPlace = share;
        EXPECT_EQ(TourStage::prizeReached(), prize);
    }
    GameRule::WT1000CurrentMatch = draw_rules::kLastThirtyTwo;
    EXPECT_FALSE(TourStage::reached());
}

class PanelLayout : public MatchScreens, public testing::WithParamInterface<std::pair<int, int>> {};

// However wide the screen, the names stay near their figures, and the buttons stand under the card.
TEST_P(PanelLayout, TheCardKeepsAReadableWidthWithItsButtonsUnderIt) {
    // The size must be set before the launch inside startTourMatch(), since the options are what
    // the game starts from.
    std::tie(options.runtime.width, options.runtime.height) = GetParam();
    startTourMatch();
    tap("btPause");
    runFor(1);
    const Rect card = findObject("TheSamePart")->findChild("panel")->require<GUITexture>().GetScreenRect();
    // The picture includes a shadow of 24 units on both sides, so it may be 720 + 48 = 768 units
    // wide, plus a pixel for rounding.
    EXPECT_LE(card.width, (kWidestCard + 2 * kCardShadow) * pixelsPerUnit() + 1);
    EXPECT_NEAR(card.center().x, screen::size().x * 0.505f, 2);
    for (const char* name : {"btWithdraw", "btSaveAndQuit", "btContinue"}) {
        const Rect button = findEnabledButton(name)->rect;
        const float shadow = kCardShadow * pixelsPerUnit();
        // The shadow is taken off both edges, so the buttons are held to the visible card. Only
        // their left and right ends are compared, each with a pixel to spare.
        EXPECT_TRUE(button.x >= card.x + shadow - 1 && button.max().x <= card.max().x - shadow + 1)
            << name << " is not under the card";
    }
}

// The three sizes run from 4:3 through 16:9 to a wider 20:9, where a card that grew with the
// screen would break the limit first.
INSTANTIATE_TEST_SUITE_P(Screens, PanelLayout,
                         testing::Values(std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}));

}  // namespace
}  // namespace tennis
