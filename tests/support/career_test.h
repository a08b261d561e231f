#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "support/game_test.h"

namespace tennis {

// A player who has chosen a character, and the ways from the main menu onto the court and back.
class CareerTest : public GameTest {
public:
    // For `launchCareer`'s `prepareMore`: the 1000 event's draw moved on to the quarter-final, which the player saved.
    static void saveQuarterFinalDraw();

protected:
    static constexpr int kPlayer = 12;
    static constexpr int k1000Event = 0;
    static constexpr int kGrandSlam = 2;

    CareerTest() { options.adFree = true; }

    // With the training done and `tournament` open and chosen. `prepareMore` may change any of that.
    void launchCareer(int tournament = k1000Event, const std::function<void()>& prepareMore = {});

    // Each starts in the main menu.
    void startQuickMatch(std::string_view courtButton = "btGround1", std::string_view lengthButton = "btGame1");
    void openTournament();

    void playFromTourInfo();  // through the toss, until the match is set up
    void skipWalkOn();

    // The scripted player takes over, and goes on after every game.
    void playUntil(const std::function<bool()>& condition, std::string_view what);
    void playToResult();

    static int coins();
    static int saveState();
    static std::string opponentName();  // of the stored opponent
};

}  // namespace tennis
