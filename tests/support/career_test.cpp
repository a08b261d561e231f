/*
 * Brings a career player from a prepared save onto a court and through the match. launchCareer
 * writes the save before the first scene, the menu helpers tap their way to the hardcourt scene,
 * and skipWalkOn, playUntil and playToResult follow MatchPhase and the clock's time scale from
 * there.
 */
#include "support/career_test.h"

#include "core/game_data.h"
#include "engine/base/clock.h"
#include "match/flow/game_rule.h"
#include "match/flow/match_phase.h"
#include "match/players/ai_player_info.h"
#include "screens/menus/draw_rules.h"

namespace tennis {

void CareerTest::launchCareer(int tournament, const std::function<void()>& prepareMore) {
    // Captures copies, because launch keeps this function in options, where it outlives the
    // arguments.
    launch([=] {
        GameData::Init();
        GameData::saveHasChoosePlayer(kOn);
        GameData::saveChooseWhichPlayer(kPlayer);
        GameData::saveHasTrainning(true);
        GameData::saveWorldTourMode(tournament);
        while (GameData::readWorldTourLock()[tournament] > 0)
            GameData::SetUnlockNext();
        if (prepareMore) prepareMore();
    });
}

void CareerTest::startQuickMatch(std::string_view courtButton, std::string_view lengthButton) {
    for (const auto button :
         std::initializer_list<std::string_view>{"btQuickPlay", "btNext", courtButton, lengthButton, "btPlay"}) {
        tap(button);
    }
    waitForScene("hardcourt");
    driver->tick(2);
}

void CareerTest::openTournament() {
    tap("btWorldTour");
    tap("btNext");
    waitForButton("btPlay");
}

void CareerTest::playFromTourInfo() {
    tap("btPlay");
    tap("btReady");
    waitForScene("hardcourt");
    driver->tick(2);
}

void CareerTest::skipWalkOn() {
    runUntil([] { return MatchPhase::currentGameState == MatchPhase::GAME_WAITING_SERVE; }, "the walk-on");
    driver->press(Button::Play);
    runUntil([] { return MatchPhase::currentGameState == MatchPhase::GAME_RUNNING; }, "the first serve");
}

void CareerTest::playUntil(const std::function<bool()>& condition, std::string_view what) {
    constexpr double kLongestGameSeconds = 1800;
    while (true) {
        driver->setBot(ScriptedPlayer::kGood);
        // A time scale of 0 is the stop after a game. The bot is taken off before btContinue is
        // tapped, and each pass of the loop gets a new 1,800 s.
        runUntil([&] { return condition() || clocks::timeScale() == 0; }, what, kLongestGameSeconds);
        driver->setBot(std::nullopt);
        if (condition()) return;
        tap("btContinue");
    }
}

void CareerTest::playToResult() {
    // A break between games and the result both stop the clock, but the break offers btContinue.
    playUntil([] { return clocks::timeScale() == 0 && !canTap("btContinue"); }, "the result");
    runFor(0.5);
}

int CareerTest::coins() {
    return GameData::readPlayerSumCoin();
}

int CareerTest::saveState() {
    return GameData::readWorldTourSaveState(GameData::readWorldTourMode());
}

std::string CareerTest::opponentName() {
    return std::string(AIPlayerInfo::nameOf(GameData::readIsBoyPlaying(), GameData::readCurrentAINumber()));
}

void CareerTest::saveQuarterFinalDraw() {
    GameRule::currentGameMode = GameRule::WT_1000;
    // The counter names the round to prepare, so the last sixteen has to be drawn before the
    // quarter-final that follows from it.
    GameRule::WT1000CurrentMatch = draw_rules::kLastSixteen;
    draw_rules::prepareRound();
    GameRule::WT1000CurrentMatch = draw_rules::kQuarterFinal;
    draw_rules::prepareRound();
    draw_rules::saveComingMatch();
}

}  // namespace tennis
