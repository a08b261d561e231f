/*
 * Drives the strip of tournament cards and the ranking table behind btRank, mostly by taps and
 * drags. openList launches on a prepared save and stops at the list; the tests then compare texts,
 * card positions and currentLeftNumber with the expected places, and the stored choice with the
 * card that was tapped. Ranking reuses that start and reads the rows of UI_Ranking.
 */
#include "match/flow/game_rule.h"
#include "match/players/ai_player_info.h"
#include "screens/menu_test.h"
#include "screens/menus/ui_choose_set_list.h"
#include "screens/menus/ui_ranking.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {
namespace {

using testing::Contains;
using testing::ElementsAre;

class TournamentList : public MenuTest {
protected:
    void openList(std::function<void()> prepareSave = {}) {
        launchMenus(std::move(prepareSave));
        open("btWorldTour", "RANKING");
    }

    static void unlockAll() { GameData::SaveWorldTourLock(filled<GlobalDefine::worldTourNumber>(kOff)); }
    static UI_ChooseSetList& list() { return *findComponent<UI_ChooseSetList>(); }
};

TEST_F(TournamentList, TapOnAnOpenCardEntersItAndLockedCardsAndDragsDoNot) {
    openList();
    const std::vector<Rect> cards = cardsTakingInput();
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_THAT(texts(), Contains("Cost: 165,000"));

    driver->tapAt(cards[2].center());
    runFor(1);
    EXPECT_TRUE(showsText("nlock"));
    drag(cards[1].center(), cards[1].center() + Vec2(0, 40), 1);
    runFor(1);
    EXPECT_TRUE(canTap("btRank"));
    EXPECT_EQ(GameData::readWorldTourMode(), 0);

    driver->tapAt(cards[1].center());
    // Entry comes with a delay: after 0.4 s the list is still there, and within 0.3 s more the
    // info screen has to show.
    runFor(0.4);
    EXPECT_TRUE(canTap("btRank"));
    waitForText("Entry Fee: 165,000", 0.3);
    EXPECT_EQ(GameData::readNumberOfCourt(), 3);
    EXPECT_EQ(GameRule::currentGameMode, GameRule::WT_1000);
}

TEST_F(TournamentList, LeavingJustAfterATapDoesNotEnterTheTournament) {
    openList();
    // Each way out is taken inside the delay between tap and entry. The waits, both elsewhere and
    // back on the list, give an entry that was merely held up the time to appear.
    for (const char* way : {"btRank", "btStore", "btBuyCoin"}) {
        SCOPED_TRACE(way);
        driver->tapAt(cardsTakingInput()[1].center());
        tap(way);
        runFor(2);
        EXPECT_FALSE(showsText("Entry Fee"));
        driver->press(Button::Back);
        waitForButton("btRank");
        runFor(1);
        ASSERT_FALSE(showsText("Entry Fee"));
    }
}

TEST_F(TournamentList, NextSharesOutThePrize) {
    openList(unlockAll);
    tap("btNext");
    EXPECT_THAT((std::array{GameRule::coinWTChampionPlace, GameRule::coinWTSecondPlace, GameRule::coinWTFourPlace,
                            GameRule::coinWTEightPlace, GameRule::coinWTSixteenPlace}),
                ElementsAre(1'000'000, 500'000, 250'000, 125'000, 62'500));

    open("btBack", "RANKING");
    driver->tapAt(cardsTakingInput()[2].center());
    waitForText("Entry Fee: 607,000");
    EXPECT_EQ(GameRule::currentGameMode, GameRule::GRAND_SLIM);
    // Halving stops at 303,750: three quarters of it is 227,812.5, cut to 227,812, and half of
    // that is 113,906.
    EXPECT_THAT((std::array{GameRule::coinGSChampionPlace, GameRule::coinGSSecondPlace, GameRule::coinGSFourPlace,
                            GameRule::coinGSEightPlace, GameRule::coinGSSixteenPlace, GameRule::coinGSThirtyTwoPlace}),
                ElementsAre(2'430'000, 1'215'000, 607'500, 303'750, 227'812, 113'906));
}

TEST_F(TournamentList, OpensOnTheStoredTournamentWithItsCardsEnabled) {
    openList([] {
        unlockAll();
        GameData::saveWorldTourWinChampion(13);
    });
    // Stored numbers count from 0, left numbers from 1. Tournament 3 is the fourth card, so the
    // strip stays at 1; 4 opens the next four at 5; 12 would open at 13, but the last four cards
    // start at 11.
    for (const auto& [stored, leftNumber] : {std::pair{3, 1}, {4, 5}, {12, 11}}) {
        open("btBack", "QUICK PLAY");
        GameData::saveWorldTourMode(stored);
        open("btWorldTour", "RANKING");
        EXPECT_EQ(list().currentLeftNumber, leftNumber);
        EXPECT_EQ(cardsTakingInput().size(), 4u);
    }
    EXPECT_EQ(list().setItemList[13]->textureLeftTopCup->m_texture, list().winCup[1]);
    EXPECT_EQ(list().setItemList[10]->textureLeftTopCup->m_texture, list().cup[0]);
    driver->tapAt(cardsTakingInput()[3].center());
    waitForText("Entry Fee: 437,000");
}

TEST_F(TournamentList, ForgetsALockedCourtThatQuickPlayLeftBehind) {
    // Tournament 7 is locked in this save, so btNext must enter the open one, whose fee is
    // 250,000.
    openList([] { GameData::saveWorldTourMode(7); });
    tap("btNext");
    waitForText("Entry Fee: 250,000");
}

TEST_F(TournamentList, DragsThrowsAndArrowsStopAtBothEnds) {
    openList();
    const float firstSlot = cardsTakingInput().front().x;
    // Two seconds let a glide run out; the position check then shows that the strip stopped on a
    // card and not between two.
    const auto restsOn = [&](int leftNumber) {
        runFor(2);
        EXPECT_EQ(list().currentLeftNumber, leftNumber);
        EXPECT_NEAR(cardsTakingInput().front().x, firstSlot, 0.1f);
    };
    tap("btLeft");
    restsOn(1);
    drag(at(0.2f, 0.45f), at(0.9f, 0.45f), 10);
    restsOn(1);
    drag(at(0.8f, 0.95f), at(0.2f, 0.95f), 40);  // above the strip
    restsOn(1);
    // The strip moves 1.5 times the finger, so 0.32 of the screen gives 0.48 of the strip, or 1.92
    // of its four cards: rounded to 2, that leads from 1 to 3. The throw below makes it 0.8, or
    // 3.2 cards, and leads from 3 to 6.
    drag(at(0.8f, 0.45f), at(0.48f, 0.45f), 40);  // too slow to throw: 0.48 of the strip
    restsOn(3);
    drag(at(0.8f, 0.45f), at(0.48f, 0.45f), 8);  // thrown 0.32 further
    restsOn(6);
    for (int swipe = 0; swipe < 3; ++swipe) {
        drag(at(0.9f, 0.45f), at(0.1f, 0.45f), 10);
    }
    restsOn(11);
    tap("btRight");
    restsOn(11);
    tap("btLeft");
    restsOn(10);
}

TEST_F(TournamentList, ShowsItsBannerAndGrantedCoins) {
    options.adFree = false;
    openList();
    runUntil([] { return showsAd("overlay_banner"); }, "the banner");
    driver->sendHostMessage("KelvoPlayerdFinished");
    waitForText("354,000", 0.1);
    tap("btNext");
    driver->tick();
    EXPECT_FALSE(showsAd("overlay_banner"));
}

class Ranking : public TournamentList {
protected:
    static UI_Ranking& table() { return *findComponent<UI_Ranking>(); }
    static float rowY(int row) { return table().rankingItemList[row]->object().position().y; }
};

TEST_F(Ranking, ListsPlacesPointsAndMovement) {
    openList([] {
        GameData::Ranking points{};
        // Characters 0, 1 and 2 get 3,200, 3,100 and 3,000 points, so the 3,050 given to the
        // player below falls between 1 and 2, in row 2.
        for (int character = 0; character < GlobalDefine::AI_NUMBER; ++character) {
            points[character] = 3200 - 100 * character;
        }
        GameData::saveAICurrentScores(points);
        // Has to stand between the two saves: the arrows show the movement from this table to the
        // one saved after it.
        GameData::saveScoresRankingBefore();
        points[kCharacter] = 3050;
        GameData::saveAICurrentScores(points);
    });
    open("btRank", "WORLD RANKING");
    const auto& rows = table().rankingItemList;
    EXPECT_EQ(rows[2]->name->m_Text, "You");
    EXPECT_EQ(rows[2]->scores->m_Text, "3050");
    EXPECT_TRUE(rows[2]->backgroundPlayer->activeInScene());
    EXPECT_EQ(rows[3]->name->m_Text, AIPlayerInfo::nameOf(true, 2));
    EXPECT_FALSE(rows[3]->backgroundPlayer->activeInScene());
    // Row 1 has not moved, row 2 is the player who rose, and row 3 is character 2, pushed from
    // third to fourth.
    for (const auto& [row, arrow] : {std::pair{1, 1}, {2, 0}, {3, 2}}) {
        EXPECT_EQ(rows[row]->upDown->m_texture, table().upDownTexture[arrow]) << row;
    }
    driver->press(Button::Back);
    waitForButton("btRank");
}

TEST_F(Ranking, StaysWhereItIsReleasedAndGlidesBackFromEitherEnd) {
    openList();
    open("btRank", "WORLD RANKING");
    // Pulls the table down past its top, so it must glide back to where row 0 rests.
    drag(at(0.5f, 0.7f), at(0.5f, 0.1f), 60);
    runFor(1);
    EXPECT_NEAR(rowY(0), 0.0253f, 1e-4f);

    drag(at(0.5f, 0.2f), at(0.5f, 0.6f), 60);
    runFor(1);
    // 1.5 times 0.4 of the height, times 720/1280, is 0.3375, so row 0 stays at 0.3628.
    EXPECT_NEAR(rowY(0), 0.0253f + 1.5f * 0.4f * 720 / 1280, 1e-3f);

    for (int swipe = 0; swipe < 8; ++swipe) {
        drag(at(0.5f, 0.1f), at(0.5f, 0.7f), 6);
        runFor(1);
    }
    EXPECT_NEAR(rowY(31), -0.843f, 1e-4f);

    open("btBack", "Cost:");
    open("btRank", "WORLD RANKING");
    EXPECT_NEAR(rowY(0), 0.0253f, 1e-4f);
}

}  // namespace
}  // namespace tennis
