/*
 * Turns a lost point into the score of the game, the set and the match, and decides who serves
 * next and from where. CountPlayerAndAIplayerScores starts the chain and relies on fail_Player
 * naming the loser; a won game leads to finishGame, and a won match from there to finishMatch. The
 * tallies in GameInning and the static members of GameRule carry the state between the steps. The
 * serve changes in two stages: finishGame hands it over on the left, and SetServePlace then moves
 * the new server to the right.
 */
#include "match/flow/game_rule.h"

#include <algorithm>

#include "core/game_data.h"
#include "engine/base/log.h"
#include "engine/storage/settings.h"
#include "match/flow/game_inning.h"
#include "match/flow/gesture.h"
#include "match/flow/match_display.h"
#include "match/flow/match_panels.h"
#include "match/flow/match_phase.h"
#include "match/physics/tennis_space.h"
#include "ui_toolkit/audio_controller.h"

namespace tennis {
namespace {

using enum GameRule::servePlace;
using enum MatchDisplay::break_point;

Contestant pointWinner() {
    return rivalOf(GameRule::fail_Player);
}

int setsToWin() {
    return GameRule::currentGameWinMode == GameRule::THREE_TWO_WIN ? 2 : 3;
}

// The points of a side that needs only one more: 40, or 6 in a tie-break.
int gamePointScore() {
    return GameRule::isSetDetermineVictory ? 6 : 3;
}

// 1 at 40-30 and 2 at 40-15. No other score counts, not even 40-0 or advantage.
int gamePointsHeldBy(Contestant who) {
    const int lead = GameInning::of(who).points - GameInning::of(rivalOf(who)).points;
    return GameInning::of(who).points == gamePointScore() && (lead == 1 || lead == 2) ? lead : 0;
}

void countBreakPoints(Contestant who) {
    const int held = gamePointsHeldBy(who);
    Tally& tally = GameInning::of(who);
    // Must run before the new point is added, since it reads the score at which the point was
    // played. At 40-15 the leader gets 2 chances and 2 successes for winning the point, but 1
    // chance and no success for losing it.
    if (who == pointWinner()) {
        tally.BreakPointsSum += held;
        tally.BreakPointsSuccess += held;
    } else if (held > 0) {
        ++tally.BreakPointsSum;
    }
}

void showBanner(Contestant who) {
    const int held = gamePointsHeldBy(who);
    MatchDisplay* display = MatchDisplay::current();
    if (held == 0 || !display) return;
    const Tally& leader = GameInning::of(who);
    // In a tie-break, or leading by 5 games to 4, a game point is also a set point, and a match
    // point if one more set decides. With THREE_TWO_WIN that means already holding 1 set.
    if (GameRule::isSetDetermineVictory || (leader.games == 5 && GameInning::of(rivalOf(who)).games == 4)) {
        if (leader.sets == setsToWin() - 1)
            return display->ShowBreakPoint(held == 1 ? ONE_MATCH_POINT : TWO_MATCH_POINT);
        return display->ShowBreakPoint(held == 1 ? ONE_SET_POINT : TWO_SET_POINT);
    }
    // Outside those cases only the receiver gets a banner, because a game point on one's own serve
    // is no break point.
    if (GameRule::serve_player != who) display->ShowBreakPoint(held == 1 ? ONE_BREAK_POINT : TWO_BREAK_POINT);
}

void recordGamesOfSet() {
    int& set = GameInning::currentSetsNumber;
    // The clamp is written back through the reference, so currentSetsNumber itself is brought into
    // range before it is used as an index.
    set = std::clamp(set, 0, GameInning::SETS_LARGEST_NUMBER - 1);
    for (Tally* tally : {&GameInning::player, &GameInning::opponent}) {
        tally->gamesBySet[set] = tally->games;
    }
}

bool judgeTourSet(Tally& winner, const Tally& loser) {
    if (winner.games == 6 && loser.games == 6) GameRule::isSetDetermineVictory = true;
    // With tie-breaks on, 6-5 plays on, to 7-5 or to 6-6 and a tie-break that ends 7-6. With them
    // off, 6-5 already wins the set, so 6-6 is not reached.
    const int mostGamesToLose = GameRule::isDetermineEnable ? 4 : 5;
    const bool won = winner.games == 7 || (winner.games == 6 && loser.games <= mostGamesToLose);
    if (won) ++winner.sets;
    return won;
}

// Names the winner when a side has `needed` of something.
bool judgeRace(int Tally::*count, int needed) {
    // Runs after each game or set won, so at most one side can just have reached the goal. Setting
    // lastWinner here matters: finishMatch reads the result from it.
    for (const Contestant who : {Contestant::AI_PLAYER, Contestant::PLAYER}) {
        if (GameInning::of(who).*count < needed) continue;
        GameRule::lastWinner = who;
        return true;
    }
    return false;
}

bool judgeQuickSet() {
    const int bestOf = GameRule::quickPlayerSetNumber;
    // More than half of the games wins: best of 3 needs 3 / 2 + 1 = 2, and best of 5 needs 3.
    // Other lengths never produce a winner.
    return (bestOf == 1 || bestOf == 3 || bestOf == 5) && judgeRace(&Tally::games, bestOf / 2 + 1);
}

void serveFrom(GameRule::servePlace playerPlace, GameRule::servePlace opponentPlace) {
    GameRule::serve_place = GameRule::serve_player == Contestant::PLAYER ? playerPlace : opponentPlace;
}

void handOverServe() {
    // The server changes first because serveFrom picks the place by looking at serve_player.
    GameRule::ChangeServePlayer(rivalOf(GameRule::serve_player));
    serveFrom(SERVE_PLACE_3_LEFT, SERVE_PLACE_2_LEFT);
}

void switchServeSide() {
    if (GameRule::serve_place == SERVE_PLACE_2_LEFT || GameRule::serve_place == SERVE_PLACE_3_LEFT) {
        GameRule::serveFromTheRight();
    } else {
        serveFrom(SERVE_PLACE_3_LEFT, SERVE_PLACE_2_LEFT);
    }
}

}  // namespace

void GameRule::CountPlayerAndAIplayerScores() {
    // The order counts: break points are judged on the old score, the game on the new one, and
    // banners appear only if the game goes on.
    countBreakPoints(PLAYER);
    countBreakPoints(AI_PLAYER);
    Tally& winner = GameInning::of(pointWinner());
    ++winner.points;
    ++winner.TotalPointWon;
    if (JudgeWinOneMatch()) return finishGame();

    showBanner(PLAYER);
    showBanner(AI_PLAYER);
    if (pointWinner() == PLAYER) AudioController::playIfPresent(AudioName::Clamp);
}

void GameRule::finishGame() {
    GameInning::player_scores = GameInning::AI_player_scores = 0;
    const bool setWon = JudgeWinBigMatch();
    // Has to come after the set is judged, so that the last game is included, and before the games
    // are reset and the set number moves on.
    recordGamesOfSet();
    MatchPanels::currentGameOverMode = MatchPanels::ShowGameOverMode::SINGLE_GAME_OVER;
    if (setWon) {
        ++GameInning::currentSetsNumber;
        isSetDetermineVictory = false;
        GameInning::player.games = GameInning::opponent.games = startingGames();
    }
    // JudgeWinTheGame is asked only after a won set. In quick play it simply answers true, so
    // without that condition every game would end the match.
    if (setWon && JudgeWinTheGame()) {
        finishMatch();
    } else {
        AudioController::playIfPresent(pointWinner() == PLAYER ? AudioName::Clamp : AudioName::LoseGame_1);
    }
    // SetServePlace follows, and moves the new server over to the right.
    handOverServe();
}

void GameRule::finishMatch() {
    // Points that were stored without the result could be earned again from a match saved earlier.
    const settings::Transaction pointsAndResult;
    const bool won = lastWinner == PLAYER;
    // creditRoundWon is more than a question: it adds ranking points and advances the round. The
    // tests before it keep it from running outside a tour or after a defeat.
    const bool title = isTour() && won && creditRoundWon();
    if (isTour() && !won) CalculateLeftScores();
    shouldShowGameOver = isTour() && (title || !won);
    refreshPlayerRanking();
    if (MatchPanels* panels = MatchPanels::current()) panels->settleMatch();

    GameInning::player.sets = GameInning::opponent.sets = 0;
    Gesture::inputEnable = false;
    MatchPhase::SetGameState(MatchPhase::GAME_BEFORE_FINISH);
    MatchPanels::currentGameOverMode = MatchPanels::ShowGameOverMode::GAME_OVER;
    AudioController::playIfPresent(title ? AudioName::WinGland : won ? AudioName::WinOneGame : AudioName::LoseGame_1);
}

bool GameRule::JudgeWinOneMatch() {
    Tally& winner = GameInning::of(pointWinner());
    Tally& loser = GameInning::of(fail_Player);
    if (winner.points <= gamePointScore()) return false;
    // Level beyond game point folds back to deuce, or to six all.
    if (winner.points == loser.points) winner.points = loser.points = gamePointScore();
    if (winner.points < loser.points + 2) return false;
    ++winner.games;
    GameData::savePlayingGameNumberGame();
    return true;
}

bool GameRule::JudgeWinBigMatch() {
    if (isTour()) return judgeTourSet(GameInning::of(pointWinner()), GameInning::of(fail_Player));
    // A quick match counts as one set of games. Training gives false here, so its games never add
    // up to a set or a match.
    return currentGameMode == QUICK_PLAYER && judgeQuickSet();
}

bool GameRule::JudgeWinTheGame() {
    return isTour() ? judgeRace(&Tally::sets, setsToWin()) : currentGameMode == QUICK_PLAYER;
}

int GameRule::startingGames() {
    // Starting at 4-4, a tour set can be won with two more games, at 6-4.
    return isTour() && GameData::readNumberOfGames() ? 4 : 0;
}

void GameRule::SetServePlace() {
    currentServeFailNum = 0;
    if (!isSetDetermineVictory) return switchServeSide();

    // One serve, and then two each.
    const int played = GameInning::player_scores + GameInning::AI_player_scores;
    if (played > 13) return;
    // The first server of a tie-break starts on the right. After 1, 3 or 5 points the serve
    // changes hands, and after 2, 4 or 6 the same server changes sides.
    if (played == 0) return serveFromTheRight();
    played % 2 == 1 ? handOverServe() : switchServeSide();
}

void GameRule::ChangeServePlayer(servePlayer server) {
    serve_player = server;
    if (MatchDisplay* display = MatchDisplay::current()) display->ChangeServeGUIPlace();
}

void GameRule::serveFromTheRight() {
    serveFrom(SERVE_PLACE_4_RIGHT, SERVE_PLACE_1_RIGHT);
}

void GameRule::ServeFailRestartServe() {
    if (currentServeFailNum < 2) return MatchPhase::SetGameState(MatchPhase::GAME_BEGIN_SERVE);
    // After two faults the server loses the point. The loser is named before the phase changes,
    // because the scoring relies on fail_Player.
    fail_Player = serve_player;
    logError("ServeFailRestartServe,GameState.SetGameState(GameState.gameState.GAME_OVER);");
    MatchPhase::SetGameState(MatchPhase::GAME_OVER);
}

Vec3 GameRule::GetDestinationPoint() {
    using Space = TennisSpace;
    // Places 3 and 4 aim at the corner named for the other side, so a serve from 3_LEFT goes
    // between the middle and the right.
    switch (serve_place) {
        case SERVE_PLACE_1_RIGHT: return (Space::middleSecondBottom + Space::rightSecondBottom) / 2.f;
        case SERVE_PLACE_2_LEFT: return (Space::middleSecondBottom + Space::leftSecondBottom) / 2.f;
        case SERVE_PLACE_3_LEFT: return (Space::middleSecondTop + Space::rightSecondTop) / 2.f;
        case SERVE_PLACE_4_RIGHT: return (Space::middleSecondTop + Space::leftSecondTop) / 2.f;
        default: return Vec3(0);
    }
}

}  // namespace tennis
