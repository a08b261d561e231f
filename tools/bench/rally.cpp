/*
 * Plays points with a scripted player in the match scene, without drawing, and sums up how they
 * went. measureRallies runs the loop, a tick and then Scorer::watch, until enough points are
 * closed. Scorer hears strokes through a sound listener while the game ticks, and finds serves and
 * points by comparing the game's global state with what it saw last, so watch has to follow each
 * tick of the loop.
 */
#include "bench/rally.h"

#include <algorithm>
#include <ctime>
#include <numeric>

#include <nlohmann/json.hpp>

#include "core/game_data.h"
#include "drive/driver.h"
#include "engine/base/clock.h"
#include "engine/sound/audio_source.h"
#include "match/flow/game_control.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_rule.h"
#include "match/flow/match_phase.h"

namespace tennis {
namespace {

constexpr double kStallSeconds = 30;

struct Share {
    int hits = 0;
    int tries = 0;

    // With no tries the share is 0, which keeps a NaN from 0/0 out of the figures.
    double value() const { return tries == 0 ? 0 : static_cast<double>(hits) / tries; }
};

bool everythingIsFinite() {
    const auto isSound = [](const Side* side) {
        return isFinite(side->position()) && isFinite(side->run.destination) && std::isfinite(side->run.waitTimeConst);
    };
    return isFinite(GameControl::Tennis->position()) && isFinite(GameControl::Tennis->velocity) &&
           std::ranges::all_of(kBothSides, isSound);
}

// Watches the match tick by tick.
class Scorer {
public:
    int points() const { return pointsWon_.tries; }

    void watch() {
        watchServe();
        // The game's totals running ahead of the points counted here is the sign that a point has
        // ended.
        if (GameInning::TotalPointWon_player + GameInning::TotalPointWon_AI > points()) closePoint();
        // This counts ticks, so one bad value that lasts ten ticks adds ten.
        if (!everythingIsFinite()) ++nonFinite_;
        if (clocks::realTime() - lastProgress_ > kStallSeconds) abandonPoint();
    }

    nlohmann::ordered_json figures() const {
        return {{"points", points()},
                {"meanStrokes", Share{allStrokes_, points()}.value()},
                {"botWinShare", pointsWon_.value()},
                {"botFirstServeIn", botFirstServes_.value()},
                {"opponentFirstServeIn", opponentFirstServes_.value()},
                {"servesReturned", returns_.value()},
                {"stalls", stalls_},
                {"nonFinite", nonFinite_}};
    }

private:
    void watchServe() {
        const auto serve = TennisState::serveStateOf(GameRule::serve_player);
        // The exchange remembers the new state in passing. Only a change goes further, so a state
        // that lasts many ticks is counted once.
        if (serve == std::exchange(lastServe_, serve)) return;
        Share& firstServes = GameRule::serve_player == GameRule::PLAYER ? botFirstServes_ : opponentFirstServes_;
        if (serve == TennisState::SERVE_STATE_FINISH_SERVE) {
            strokes_ = 0;
            isFirstServe_ = GameRule::currentServeFailNum == 0;
            // Adding the flag counts first serves alone. A fault followed by a good second serve
            // adds one try and no hit.
            firstServes.tries += isFirstServe_;
        } else if (serve == TennisState::SERVE_STATE_NOT_FAIL) {
            firstServes.hits += isFirstServe_;
            botReceives_ = GameRule::serve_player == GameRule::AI_PLAYER;
        }
    }

    void closePoint() {
        pointsWon_ = {GameInning::TotalPointWon_player, points() + 1};
        allStrokes_ += strokes_;
        // One stroke adds a try, two or more add a hit as well. The exchange clears the flag, so a
        // later point in which no serve of the opponent lands is not taken for a chance to return.
        if (std::exchange(botReceives_, false)) returns_ = {returns_.hits + (strokes_ > 1), returns_.tries + 1};
        lastProgress_ = clocks::realTime();
    }

    // Ends a point that has had neither a stroke nor a score for the stall time. It adds nothing
    // to points(), and restarting the clock gives play another 30 seconds before the next stall.
    void abandonPoint() {
        ++stalls_;
        lastProgress_ = clocks::realTime();
        MatchPhase::SetGameState(MatchPhase::GAME_OVER);
    }

    void hear(const std::string& sound) {
        if (sound != "HitTennis") return;
        ++strokes_;
        lastProgress_ = clocks::realTime();
    }

    // The listener holds this object's address, so a Scorer has to stay where it was built.
    Connection listener_ = audio::soundStarted().connect([this](const std::string& sound) { hear(sound); });
    TennisState::playerServeState lastServe_ = TennisState::SERVE_STATE_NULL;
    bool isFirstServe_ = true;
    bool botReceives_ = false;
    int strokes_ = 0;
    double lastProgress_ = 0;

    Share pointsWon_;
    Share botFirstServes_;
    Share opponentFirstServes_;
    Share returns_;
    int allStrokes_ = 0;
    int stalls_ = 0;
    int nonFinite_ = 0;
};

void prepareMatch(const RallyOptions& options) {
    GameData::Init();
    GameData::saveWorldTourMode(options.tournament);
    GameData::saveCurrentAIDressNumber(options.opponent);
    GameData::Ranking places{};
    std::iota(places.begin(), places.end(), 1);
    GameData::saveRankingScores(places);
    // Set before the first scene, so the match does not end while points are still wanted.
    GameRule::quickPlayerSetNumber = 0;  // a set that never ends
}

}  // namespace

nlohmann::ordered_json measureRallies(const RallyOptions& options) {
    Driver driver({.runtime = {.seed = options.seed},
                   .adFree = true,
                   .beforeFirstScene = [&options] { prepareMatch(options); },
                   .firstScene = "hardcourt"});
    driver.setBot(options.skill);
    driver.tick();

    Scorer scorer;
    // Ticks are taken from the game's clock rather than from the rounds of the loop, because a
    // press runs several ticks of its own.
    const std::uint64_t firstTick = clocks::tickCount();
    const std::clock_t start = std::clock();
    while (scorer.points() < options.points) {
        if (clocks::timeScale() == 0) driver.press(Button::Play);  // the panel between games
        driver.tick();
        scorer.watch();
    }
    // std::clock gives processor time, not time on the wall, and includes the work of the bot and
    // the Scorer.
    const double microseconds = 1e6 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

    nlohmann::ordered_json figures = scorer.figures();
    figures["microsecondsPerTick"] = microseconds / static_cast<double>(clocks::tickCount() - firstTick);
    return figures;
}

}  // namespace tennis
