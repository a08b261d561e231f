/*
 * Kills a running game with SIGKILL at chosen moments and checks that the saved data shows either
 * the state before a deed or the state after it. Each test hands killDuring an approach, which
 * brings the game to the brink, and a deed, which changes what is saved. The pair is first
 * rehearsed unharmed to record both states and the deed's duration. Then each round forks a
 * victim, has it killed, and starts another process that reads what is left on disk. These
 * processes tell each other their findings through the shared notes_.
 */
#include <chrono>
#include <csignal>
#include <ctime>

#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/game_data.h"
#include "endurance/endurance.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_rule.h"
#include "match/flow/match_phase.h"
#include "platform/android/android_kelvo_interact.h"
#include "support/career_test.h"

namespace tennis {
namespace {

using Clock = std::chrono::steady_clock;

// The kernel's own timer strikes in the middle of a write, where a thread of ours would wait for its turn.
void beKilledIn(std::chrono::nanoseconds delay) {
    // A forked child does not inherit timers, so this must run in the very process that is to die.
    sigevent kill{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    timer_t timer{};
    // An it_value of zero would disarm the timer, hence the extra nanosecond: a delay of 0 becomes
    // 1 ns, and one of 1.5 s becomes 1 s and 500,000,001 ns.
    const auto [seconds, nanoseconds] = std::lldiv(delay.count() + 1, 1'000'000'000);
    const itimerspec when{.it_value = {seconds, nanoseconds}};
    // An abort ends the victim with another signal than SIGKILL, which runAndKill reports as a
    // failure.
    if (timer_create(CLOCK_MONOTONIC, &kill, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) std::abort();
}

// What a kill must leave wholly as it was, or wholly as it was going to be.
struct Ledger {
    int coins;
    int racket;
    bool adFree;
    int saveState;
    int savedRound;
    int savedPoints;
    int rankingPoints;

    static Ledger read() {
        const int tournament = GameData::readWorldTourMode();
        const int saveState = GameData::readWorldTourSaveState(tournament);
        const int points =
            GameData::readWorldTourSaveScoresPlayer(tournament) + GameData::readWorldTourSaveScoresAI(tournament);
        // Round and points are read as 0 in the states where they mean nothing, so that leftovers
        // cannot make two like states differ. With only the draw saved, the round counts and the
        // points do not.
        return {GameData::readPlayerSumCoin(),
                GameData::readManRacketEquip()[0],
                AndroidKelvoInteract::getAdFree(),
                saveState,
                saveState == tour_save::kNothing ? 0 : GameData::readWorldTourSaveCurrentMatchNumber(tournament),
                saveState == tour_save::kMatch ? points : 0,
                GameData::readAICurrentScores()[GameData::readChooseWhichPlayer()]};
    }

    // All the fields must agree, so coins already spent beside the old racket match neither of the
    // two recorded states.
    bool operator==(const Ledger&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Ledger& ledger) {
        return out << fmt::format("{}", std::tie(ledger.coins, ledger.racket, ledger.adFree, ledger.saveState,
                                                 ledger.savedRound, ledger.savedPoints, ledger.rankingPoints));
    }
};

class Kill : public CareerTest {
protected:
    using Step = std::function<void()>;

    // Plays `approach` and `deed` through once, and then again and again with a kill somewhere within the deed.
    void killDuring(const Step& approach, const Step& deed, int kills) {
        // Every run starts from an empty folder, or the approach would meet what an earlier run
        // had saved.
        emptyFolder(dataFolder.path());
        inNewProcess([&] { rehearse(approach, deed); });
        // Were the two states equal, the later checks could not tell a lost change from a kept
        // one.
        ASSERT_NE(notes_->before, notes_->after);

        RandomGenerator random(options.runtime.seed);
        // A test may call killDuring more than once, and the notes last as long as the fixture.
        notes_->undone = 0;
        for (int i = 0; i < kills && !HasFailure(); ++i) {
            emptyFolder(dataFolder.path());
            // Most of a deed is waiting for the disk, so every other kill aims at the short part before that.
            const double share = i % 2 ? random.range(0.0f, 1.2f) : std::pow(10, random.range(-2.5f, -0.5f));
            // Odd rounds strike between 0 and 1.2 times the rehearsed duration, so some kills come
            // after the deed has ended. Even rounds strike between about 0.3% and 32% of it: for a
            // deed of 200 ms, from 0.6 to 63 ms.
            runAndKill(approach, deed, std::chrono::duration_cast<Clock::duration>(notes_->deedTook * share));
            inNewProcess([this] { checkWhatIsLeft(); });
        }
        fmt::print("{} kills: {} before the change, {} after it\n", kills, notes_->undone, kills - notes_->undone);
    }

    void enterTournament() {
        launchCareer();
        openTournament();
        playFromTourInfo();
    }

private:
    // Lives in memory shared between processes, so it must stay trivially copyable: plain values,
    // no strings or containers.
    struct Notes {
        Ledger before;
        Ledger after;
        Clock::duration deedTook;
        bool deedEnded;
        int undone;
    };

    void rehearse(const Step& approach, const Step& deed) {
        approach();
        notes_->before = Ledger::read();
        // The clock runs around the deed alone, because the victim's timer is also set only after
        // the approach.
        const auto began = Clock::now();
        deed();
        notes_->deedTook = Clock::now() - began;
        notes_->after = Ledger::read();
    }

    void runAndKill(const Step& approach, const Step& deed, Clock::duration delay) {
        notes_->deedEnded = false;
        // Output still buffered at the fork would exist in both processes and could be printed
        // twice.
        std::fflush(nullptr);
        const pid_t victim = fork();
        if (victim == 0) {
            // An exception must not unwind out of the child, which would then carry on as a second
            // copy of the test run. Under noexcept it terminates the child instead, and the signal
            // check below fails.
            [&]() noexcept {
                approach();
                beKilledIn(delay);
                deed();
                // Reached only if the deed returns before the timer strikes; the pause then keeps
                // the victim alive until it does.
                notes_->deedEnded = true;
                pause();
            }();
        }
        int status = 0;
        waitpid(victim, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    void checkWhatIsLeft() {
        launch();
        waitForButton("btWorldTour");
        EXPECT_THAT(log.errors, testing::IsEmpty());
        const Ledger left = Ledger::read();
        if (left == notes_->after) return;
        EXPECT_EQ(left, notes_->before) << "nor is it " << notes_->after;
        // The old state is acceptable only while the deed was still running. After a kill at 1.1
        // times the duration, say, the deed may have returned, and then only the new state will
        // do.
        EXPECT_FALSE(notes_->deedEnded) << "what had been saved was lost";
        ++notes_->undone;
    }

    Shared<Notes> notes_;
};

TEST_F(Kill, WhileBuyingAnItem) {
    const auto askToBuy = [this] {
        launchCareer();
        tap("btStore");
        tap("btBuy");
        waitForButton("btYes");
        runFor(0.5);
    };
    // Only the confirming tap is the deed, so the way to the dialog is neither timed nor struck.
    killDuring(
        askToBuy, [this] { tap("btYes"); }, shortOrLong(4, 40));
}

TEST_F(Kill, WhileBuyingCoins) {
    options.adFree = false;
    const auto openSheet = [this] {
        launchCareer();
        for (const char* button : {"btStore", "btButCoin", "btBuys1"}) {
            tap(button);
            runFor(0.5);
        }
    };
    killDuring(
        openSheet, [this] { tap("btHostConfirm"); }, shortOrLong(4, 20));
}

TEST_F(Kill, WhileEnteringATournament) {
    const auto showDraw = [this] {
        launchCareer();
        openTournament();
    };
    killDuring(
        showDraw, [this] { tap("btPlay"); }, shortOrLong(4, 40));
}

// The entry is paid at Play, and kept as paid through the toss, the curtain, the loading and the walk-on.
TEST_F(Kill, OnTheWayFromTheDrawToTheCourt) {
    const auto showDraw = [this] {
        launchCareer();
        openTournament();
    };
    const auto goOnCourt = [this] {
        tap("btPlay");
        tap("btReady");
        waitForScene("hardcourt");
        runUntil([] { return MatchPhase::currentGameState == MatchPhase::GAME_WAITING_SERVE; }, "the walk-on");
        // Checked in the rehearsal too, where the deed runs to its end.
        EXPECT_EQ(saveState(), tour_save::kDraw);
    };
    killDuring(showDraw, goOnCourt, shortOrLong(4, 40));
}

TEST_F(Kill, WhileAMatchIsBeingSaved) {
    const auto playSomePoints = [this] {
        enterTournament();
        playUntil([] { return GameInning::player_scores + GameInning::AI_player_scores == 2; }, "two points");
    };
    // A match is saved in two ways, by closing the game and by the pause panel, and each gets its
    // own rehearsal and kills.
    killDuring(
        playSomePoints, [this] { driver->game().close(); }, shortOrLong(2, 20));
    const auto openPausePanel = [&] {
        playSomePoints();
        tap("btPause");
        waitForButton("btSaveAndQuit");
    };
    killDuring(
        openPausePanel, [this] { tap("btSaveAndQuit"); }, shortOrLong(2, 20));
}

// A lost match pays its prize and ends the tournament; a won one moves the draw on.
TEST_F(Kill, AtTheEndOfATourMatch) {
    for (const Contestant winner : {GameRule::PLAYER, GameRule::AI_PLAYER}) {
        const auto reachMatchPoint = [&] {
            enterTournament();
            skipWalkOn();
            GameInning::of(winner) = {.points = 3, .games = 5, .sets = 1};
            tap("btPause");
            tap("btContinue");
        };
        const auto endPoint = [&] {
            // The winner's rival is named as the one who fails, so the same steps end a won match
            // and a lost one.
            GameRule::fail_Player = rivalOf(winner);
            MatchPhase::SetGameState(MatchPhase::GAME_OVER);
            runFor(1.2);
        };
        killDuring(reachMatchPoint, endPoint, shortOrLong(2, 30));
    }
}

}  // namespace
}  // namespace tennis
