/*
 * Runs a match as a state machine: onUpdate looks at the shared currentGameState, and the
 * coroutines it starts write the next state when their waits are over. Start-up leads through the
 * walk-on to GAME_BEGIN_SERVE, which resets the court, announces the score and hands over to
 * GAME_RUNNING. When a point ends and GAME_OVER is set, the loser must already stand in
 * GameRule::fail_Player, because the celebration picks the winner from it. That routine ends in
 * the next serve or in the game-over panel.
 */
#include "match/flow/game_state.h"

#include "core/game_data.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/render/frame.h"
#include "match/flow/game_control.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_rule.h"
#include "match/flow/gesture.h"
#include "match/flow/main_camera.h"
#include "match/flow/match_display.h"
#include "match/flow/match_panels.h"
#include "match/physics/bounce_state.h"
#include "match/physics/tennis_state.h"
#include "match/players/ai_player_difficulty.h"
#include "match/players/ai_player_move.h"
#include "match/players/clip_control.h"
#include "match/players/player_move.h"

namespace tennis {
namespace {

using Message = MatchDisplay::middleGUITextState;

constexpr float kWalkOnSeconds = 4;
constexpr float kCelebrationSeconds = 1.1f;

bool isLoveAll() {
    return GameInning::player_scores == 0 && GameInning::AI_player_scores == 0;
}

bool gamesAreLevelAt(int games) {
    return GameInning::player.games == games && GameInning::opponent.games == games;
}

Message scoreCall() {
    const int player = GameInning::player_scores;
    const int opponent = GameInning::AI_player_scores;
    // Deuce and advantage exist only once both sides have three points: 3:3 is DEUCE, 4:3 is
    // ADVANTAGE, and 3:2 is still a plain score.
    if (GameRule::isSetDetermineVictory || player < 3 || opponent < 3) return Message::SCORES;
    return player == opponent ? Message::DEUCE : Message::ADVANTAGE;
}

void announceServe() {
    // Set and tie-break are called only before the first point of a game. At 0:0 in points and 2:1
    // in games nothing is announced.
    if (!isLoveAll()) return MatchDisplay::announce(scoreCall());
    if (gamesAreLevelAt(GameData::readNumberOfGames() ? 4 : 0)) MatchDisplay::announce(Message::SET);
    if (GameData::readIsTieBreak() && gamesAreLevelAt(6)) MatchDisplay::announce(Message::TIEBREAK);
}

bool playerSkipsWalkOn() {
    // The count is tested first because front() needs at least one touch.
    const bool touchEnded = input::touchCount() > 0 && input::touches().front().phase == TouchPhase::Ended;
    return touchEnded || input::wentUp(Button::Play);
}

}  // namespace

// These values are static and outlive the component, so a new match has to put them back itself.
void GameState::onCreate() {
    currentGameState = GAME_START;
    Gesture::inputEnable = false;
    AIPlayerDifficulty::hasInit = false;
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_NULL);
}

void GameState::onUpdate() {
    switch (currentGameState) {
        case GAME_START:
            // Leaving GAME_START keeps the next frame from starting a second routine. Done after
            // the start, it could overwrite the GAME_NULL that the routine sets.
            SetGameState(GAME_START_WITT);
            startRoutine(DoStartGameWork());
            break;
        case GAME_WAITING_SERVE:
            if (playerSkipsWalkOn()) DoStopWalking();
            break;
        case GAME_BEGIN_SERVE:
            // The walk-on has drawn the court and the crowd; what comes up from now on is in play, and must not
            // hold a frame up.
            rendering::beginSteadyFrames();
            stopAllRoutines();  // the way back from the coin screen cuts a walk-on or a celebration short
            DoServeWork();
            if (MatchPanels* panels = MatchPanels::current()) panels->serveBegins();
            SetGameState(GAME_RUNNING);
            break;
        case GAME_OVER: startRoutine(DoGameOverWork()); break;
        default: break;
    }
}

Routine GameState::DoStartGameWork() {
    AIPlayerDifficulty::InitAICapacity();
    GlobalDefine::Init();
    GameControl::InitGameParameter();
    gameCtrl->LoadResources();
    if (MatchDisplay* display = MatchDisplay::current()) display->ChangeServeGUIPlace();
    // Skipping is polled only in GAME_WAITING_SERVE, so the walk-on cannot be cut short during
    // this first second. Left alone, the serve begins after 1 + 4 seconds.
    SetGameState(GAME_NULL);
    co_await GameSeconds{1};
    SetGameState(GAME_WAITING_SERVE);
    co_await GameSeconds{kWalkOnSeconds};
    SetGameState(GAME_BEGIN_SERVE);
}

void GameState::DoStopWalking() {
    // Otherwise the start routine would wake up later and set GAME_BEGIN_SERVE again in the middle
    // of a point.
    stopAllRoutines();
    AIPlayerMove::stopMove();
    PlayerMove::stopMove();
    MainCamera::main_carema_state = MainCamera::CAMERA_STATE_INIT_POSITION;
    SetGameState(GAME_BEGIN_SERVE);
}

void GameState::DoServeWork() {
    GameControl::ResetServePara();
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_GO_TO_YOUR_POSITION);
    MainCamera::main_carema_state = MainCamera::CAMERA_STATE_INIT_POSITION;
    // The flag is read and cleared in one step, so a repeated serve stays silent once and the
    // serve after it is announced again.
    if (!std::exchange(BounceState::isServeFail, false)) announceServe();
}

Routine GameState::DoGameOverWork() {
    GameRule::currentServeFailNum = 0;
    GameControl::gameOverSetPara();
    // The training keeps no score. Its guide sees the frozen point and starts the real match.
    if (GameRule::isTraining()) co_return;

    // Must come before the isLoveAll tests below: points that stand at 0:0 after the count mean
    // that this point finished a game.
    GameRule::CountPlayerAndAIplayerScores();
    GameRule::SetServePlace();
    SetGameState(GAME_NULL);
    const auto panel = MatchPanels::currentGameOverMode;  // a pause during the celebration overwrites it
    co_await GameSeconds{0.04f};

    Side& winner = sideOf(rivalOf(GameRule::fail_Player));
    winner.animationTrigger = true;
    ClipControl::playOn(winner,
                        isLoveAll() ? AnimationState::FROM_IDLE_TO_WINSCORES : AnimationState::FROM_IDLE_TO_WIN);
    co_await GameSeconds{kCelebrationSeconds};

    if (!isLoveAll()) co_return SetGameState(GAME_BEGIN_SERVE);
    clocks::setTimeScale(0);
    MatchPanels::currentGameOverMode = panel;
    if (MatchPanels* panels = MatchPanels::current()) panels->ShowGameOver();
    // GAME_NULL has no case in onUpdate, so no serve starts behind the open panel.
    SetGameState(GAME_NULL);
}

}  // namespace tennis
