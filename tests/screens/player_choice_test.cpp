/*
 * Plays through choosing a character, an opponent, and a court and match length, then compares
 * what was stored with the cards that were touched. Both card rings take their order from an
 * AI_rand list, so expectations are written as places in that list and not as fixed characters.
 * The order is read once the choice screen is open, and the waits after a turn or throw let the
 * ring settle before its names or cards are read. Stored values are read back through GameData and
 * GameRule.
 */
#include <set>

#include "match/flow/game_rule.h"
#include "match/players/ai_player_info.h"
#include "screens/menu_test.h"
#include "screens/menus/select_player_item_list.h"
#include "screens/menus/ui_choose_player_list.h"

namespace tennis {
namespace {

using testing::Contains;
using CharacterChoice = MenuTest;
using QuickPlay = MenuTest;

std::string nameOf(bool male, int character) {
    return std::string(AIPlayerInfo::nameOf(male, character));
}

TEST_F(CharacterChoice, IsAskedAgainUntilNextStoresTheTappedCard) {
    launchAsNewPlayer();
    open("btQuickPlay", "CHOOSE YOUR PLAYER");
    open("btBack", "QUICK PLAY");
    // Going back stores no choice, which is why the World Tour button leads to the same question
    // next.
    EXPECT_FALSE(GameData::readHasChoosePlayer());

    open("btWorldTour", "CHOOSE YOUR PLAYER");
    const auto order = UI_ChoosePlayerList::AI_rand;
    driver->tapAt(cardsTakingInput()[1].center());
    tap("btFemale");
    // The second card was tapped just before, so this shows that changing the tab puts the choice
    // back to the first place.
    EXPECT_EQ(UI_ChoosePlayerList::choosePlayerNumber, 0);

    // The ring also turns backwards from its first card.
    tap("btLeft");
    runFor(0.6);
    // One step back from place 0 wraps round to place 31.
    EXPECT_THAT(texts(), Contains(nameOf(false, order[31])));
    driver->tapAt(cardsTakingInput()[0].center());
    // This drag begins on the third card but must not count as a tap on it: the first card's
    // character, order[31], is still the one stored below.
    drag(cardsTakingInput()[2].center(), cardsTakingInput()[2].center() + Vec2(40, 0), 1);
    open("btNext", "RANKING");
    EXPECT_EQ(GameData::readChooseWhichPlayer(), order[31]);
    EXPECT_FALSE(GameData::readIsBoyPlaying());
}

TEST_F(CharacterChoice, KeepsTheMarkedPlayerInViewWhenItsCardIsTurnedAway) {
    launchAsNewPlayer();
    open("btWorldTour", "CHOOSE YOUR PLAYER");
    const auto order = UI_ChoosePlayerList::AI_rand;
    driver->tapAt(cardsTakingInput()[2].center());
    for (int step = 0; step < 6; ++step) {
        tap("btRight");
        runFor(0.6);
    }
    // Its card is out of the ring's view, so only the name beside Next says it.
    EXPECT_EQ(std::ranges::count(texts(), nameOf(true, order[2])), 1);
    // Next stores the marked player, although six turns have brought other cards into view.
    open("btNext", "RANKING");
    EXPECT_EQ(GameData::readChooseWhichPlayer(), order[2]);
}

TEST_F(CharacterChoice, ShowsMenUnderTheMenTabWhateverSexWasStored) {
    launchAsNewPlayer([] { GameData::saveIsBoyPlaying(kOff); });
    open("btQuickPlay", "CHOOSE YOUR PLAYER");
    const int first = UI_ChoosePlayerList::AI_rand[0];
    EXPECT_THAT(texts(), Contains(nameOf(true, first)));
    // No card is tapped here, so Next takes the first one in the order.
    open("btNext", "CHOOSE YOUR OPPONENT");
    EXPECT_EQ(GameData::readChooseWhichPlayer(), first);
    EXPECT_TRUE(GameData::readIsBoyPlaying());
}

TEST_F(CharacterChoice, RingNeverRunsOutInEitherDirection) {
    launchAsNewPlayer();
    open("btQuickPlay", "CHOOSE YOUR PLAYER");
    const std::vector<Rect> slots = cardsTakingInput();
    ASSERT_EQ(slots.size(), 4u);
    for (int swipe = 0; swipe < 20; ++swipe) {
        // Ten swipes run from right to left, then ten from left to right.
        const float from = swipe < 10 ? 0.85f : 0.15f;
        drag(at(from, 0.45f), at(1 - from, 0.45f), 20);
        runFor(1);
        const std::vector<Rect> cards = cardsTakingInput();
        // Stops the test on a wrong count, since front and back below need cards to be there. The
        // cards are sorted by x, so those two are the outermost.
        ASSERT_EQ(cards.size(), 4u) << swipe;
        EXPECT_NEAR(cards.front().x, slots.front().x, 0.1f);
        EXPECT_NEAR(cards.back().x, slots.back().x, 0.1f);
    }
}

TEST_F(QuickPlay, RingHoldsEveryoneButThePlayerAndNextTakesTheCardInView) {
    launchMenus();
    open("btQuickPlay", "CHOOSE YOUR OPPONENT");
    const auto order = SelectPlayerItemList::AI_rand;
    // A set drops duplicates, so a size of 31 means 31 different opponents.
    const std::set<int> opponents(order.begin(), order.end());
    EXPECT_EQ(opponents.size(), 31u);
    EXPECT_FALSE(opponents.contains(kCharacter));

    // The second press comes while the ring is still turning.
    tap("btChooseRight");
    tap("btChooseRight");
    // The ring settles at order[1] and not order[2], so the press made during the turn adds
    // nothing.
    runFor(1);
    EXPECT_THAT(texts(), Contains(nameOf(true, order[1])));

    // Any throw coasts 2.25 units, which with this drag is two cards.
    drag(at(0.8f, 0.5f), at(0.7f, 0.5f), 3);
    // Long enough for the throw to run out: from place 1, two cards on is place 3.
    runFor(2);
    EXPECT_THAT(texts(), Contains(nameOf(true, order[3])));
    open("btNext", "MATCH LENGTH");
    EXPECT_EQ(GameData::readCurrentAINumber(), order[3]);
}

TEST_F(QuickPlay, NextDuringAThrowTakesTheCardThatIsPassing) {
    launchMenus();
    open("btQuickPlay", "CHOOSE YOUR OPPONENT");
    drag(at(0.9f, 0.5f), at(0.65f, 0.5f), 5);
    // Short on purpose, so that Next is pressed while the ring still moves. The assertion below
    // stops the test if the throw has already ended.
    runFor(0.25);
    ASSERT_TRUE(findComponent<SelectPlayerItemList>()->beginAccRunTrigger);
    tap("btNext");
    EXPECT_EQ(GameData::readCurrentAINumber(), SelectPlayerItemList::AI_rand[1]);
}

TEST_F(QuickPlay, CourtAndLengthStartAfreshAndPlayStoresThem) {
    launchMenus();
    open("btQuickPlay", "CHOOSE YOUR OPPONENT");
    open("btNext", "MATCH LENGTH");
    tap("btGround2");
    tap("btGame3");
    // The buttons do not carry the number of sets: the third gives 5 and the second, further down,
    // gives 3.
    EXPECT_EQ(GameRule::quickPlayerSetNumber, 5);

    open("btBack", "CHOOSE YOUR OPPONENT");
    open("btNext", "MATCH LENGTH");
    // Leaving for the opponent screen and returning drops the 5 sets and puts the court marker
    // back on the first court.
    EXPECT_EQ(GameRule::quickPlayerSetNumber, 1);
    EXPECT_NEAR(findObject("objectChoose")->position().x, findObject("btGround1")->position().x, 1e-5f);

    tap("btGround3");
    tap("btGame2");
    tap("btPlay");
    // The stored values are read after the match scene has come up, so they are the ones Play went
    // ahead with.
    waitForScene("hardcourt");
    EXPECT_EQ(GameData::readWorldTourMode(), 3);
    EXPECT_EQ(GameRule::quickPlayerSetNumber, 3);
    EXPECT_EQ(GameRule::currentGameMode, GameRule::QUICK_PLAYER);
}

}  // namespace
}  // namespace tennis
