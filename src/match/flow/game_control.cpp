/*
 * Prepares the shared match state at its turning points: the start of a match, each serve, each
 * change of the ball's direction and the end of the game. InitGameParameter() sets score, server
 * and speed, and ResetServePara() clears what the last rally left. The two SetTennisIsRunning
 * methods then switch the receiving side back and forth, and gameOverSetPara() freezes play.
 * Nearly all of this state is static and outlives a scene, so whatever is not reset here carries
 * over into the next match.
 */
#include "match/flow/game_control.h"

#include "core/game_data.h"
#include "engine/base/asset_cache.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_logic.h"
#include "match/flow/game_rule.h"
#include "match/flow/main_camera.h"
#include "match/flow/match_display.h"
#include "match/flow/match_panels.h"
#include "match/physics/bounce_state.h"
#include "match/physics/planenet.h"
#include "match/physics/receiver_planning.h"
#include "match/physics/tennis_script.h"
#include "match/physics/tennis_state.h"
#include "match/players/ai_player_difficulty.h"
#include "match/players/mover.h"
#include "ui_toolkit/audio_controller.h"

namespace tennis {
namespace {

// In the order of GlobalDefine::screenArea: the wider the screen, the faster the game.
constexpr std::array kTimeScales{1.25f, 1.2f, 1.15f};

// The save stays until the first serve gives it up, so that a kill in the walk-on still finds it.
void restoreSavedMatch(int tournament) {
    GameInning::player.sets = GameData::readWorldTourSaveBigInningPlayer(tournament);
    GameInning::opponent.sets = GameData::readWorldTourSaveBigInningAI(tournament);
    GameInning::player.games = GameData::readWorldTourSaveSmallInningPlayer(tournament);
    GameInning::opponent.games = GameData::readWorldTourSaveSmallInningAI(tournament);
    GameInning::player.points = GameData::readWorldTourSaveScoresPlayer(tournament);
    GameInning::opponent.points = GameData::readWorldTourSaveScoresAI(tournament);
    // A stored value below 1 means that the AI serves first; 1 or more means the player.
    GameRule::firstServePlayer =
        GameData::readWorldTourSaveAIPlayerServer(tournament) < 1 ? GameRule::AI_PLAYER : GameRule::PLAYER;
    GameInning::restore(GameData::resetWorldTourSaveStatists(tournament));
    GameInning::restore(GameData::ResetWorldTourStatistInfo(tournament));
    GameRule::isSetDetermineVictory = GameData::readWorldTourSaveIsSetDetermineVictory(tournament);
}

void setUpScore() {
    GameRule::isSetDetermineVictory = false;
    GameRule::isDetermineEnable = GameData::readIsTieBreak();
    // A true setting chooses THREE_TWO_WIN, a false one FIVE_THREE_WIN.
    GameRule::currentGameWinMode = GameData::readNumberOfSets() ? GameRule::THREE_TWO_WIN : GameRule::FIVE_THREE_WIN;
    // In training the player serves first, whatever the setting says.
    const bool playerServes = GameData::readFirstServePlayer() || GameRule::isTraining();
    GameRule::firstServePlayer = playerServes ? GameRule::PLAYER : GameRule::AI_PLAYER;

    // Assigning a whole new tally also returns every member not named here to its default.
    // Training carries its games over from before.
    for (Tally* tally : {&GameInning::player, &GameInning::opponent}) {
        *tally = {.games = GameRule::isTraining() ? tally->games : GameRule::startingGames()};
    }
    GameInning::currentSetsNumber = 0;
    const int tournament = GameData::readWorldTourMode();
    // This comes last because the saved match replaces the fresh tallies, the first server and
    // isSetDetermineVictory set above.
    if (GameRule::isTour() && GameData::readWorldTourSaveState(tournament) == tour_save::kMatch) {
        restoreSavedMatch(tournament);
    }
}

// A plan that is still waiting for the ball must not send anybody running, or allow a hit, in the next point.
void standStill() {
    for (Side* side : kBothSides) {
        Mover::stop(*side);
        // Stopping the movement is not enough: a routine still running could start it again.
        if (side->mover) side->mover->stopAllRoutines();
        if (side->body) side->body->localPosition.y = 0;  // a fault is called before the server has landed
        side->run.state = MoveState::NOT_MOVE;
        side->run.mode = RunMode::NULL_;
    }
    // The net faces run routines of their own, which must end with the rally too.
    for (const Handle<Collider>& face : {Planenet1::pain1, Planenet2::pain2}) {
        if (face) face->object().require<NetFace>().stopAllRoutines();
    }
}

// Shared by the next serve and the end of the game. When frozen, gameOver is set and both sides'
// animation triggers are off; otherwise both are put back for play.
void clearRally(bool frozen) {
    GameControl::gameOver = frozen;
    for (Side* side : kBothSides) {
        side->animationTrigger = !frozen;
        side->hitMethod = HitMethod::NULL_;
        side->canHit = false;
    }
    standStill();
    TennisScript::SetCurrentHitMethod(TennisFlyPattern::HIT_NULL);
    TennisScript::setTrailTime(0);
    TennisState::resetTennisState();
    Gesture::touchBegin = Gesture::touchEnd = false;
}

void sendBallTowards(Side& receiver) {
    GameControl::tennisRunningToPlayer = receiver.isPlayer();
    // Just one net face is enabled at a time: the first while the ball flies to the opponent, the
    // second while it flies to the player.
    if (Planenet1::pain1) Planenet1::pain1->setEnabled(!receiver.isPlayer());
    if (Planenet2::pain2) Planenet2::pain2->setEnabled(receiver.isPlayer());
    receiver.ballHasBounced = false;
    // Neither side may hit when the ball changes direction; permission has to be given anew for
    // each flight.
    playerSide.canHit = opponentSide.canHit = false;
}

}  // namespace

void GameControl::onCreate() {
    // The tag is tried first and the object's name is the fallback.
    Object* ball = findObjectWithTag("Tennis");
    if (!ball) {
        ball = findObject("Tennis");
        logWarning(" find  Tennis  Name::{}", Tennis ? Tennis->object().name : "");
    }
    Tennis = Handle<Object>(ball)->require<RigidBody>();
    // The engine's own gravity must not act on the ball.
    Tennis->useGravity = false;
}

void GameControl::InitGameParameter() {
    // The screen area is used as an index, so it must be 0 to 2: area 0 runs at 1.25 and area 2 at
    // 1.15.
    GlobalDefine::timeScaleSpeed = kTimeScales[static_cast<std::size_t>(GlobalDefine::currentScreenArea)];
    clocks::setTimeScale(GlobalDefine::timeScaleSpeed);

    setUpScore();
    // Needs setUpScore() to have run, since that decides firstServePlayer, from the settings or
    // from a saved match.
    GameRule::ChangeServePlayer(GameRule::firstServePlayer);
    GameRule::serveFromTheRight();
    GameRule::currentServeFailNum = 0;
    GameRule::shouldShowGameOver = false;
    if (MatchDisplay* display = MatchDisplay::current()) display->ShowVSscores();

    AIPlayerDifficulty::ChangeTheDifficultyDepandOnPhone();
    BounceState::collisionEnbale = false;
    BounceState::isServeFail = false;  // the last match may have been left between two serves
    // Training keeps its count when it is set up again; any other match starts from zero.
    if (!GameRule::isTraining()) BounceState::tranningNum = 0;
    standStill();
}

void GameControl::ResetServePara() {
    clearRally(false);
    for (Side* side : kBothSides) {
        // Both sides are cleared here, whereas sendBallTowards() clears only the receiver during a
        // rally.
        side->ballHasBounced = false;
        side->standArea = StandArea::BOTTOM_USE_AFTER_LAND;
    }
    ReceiverPlanning::isAfterFall = false;  // left from the last rally, it would open the racket for the serve
    Gesture::restartSwipe();

    AIPlayerDifficulty::ResetServeParameter();
    AIPlayerDifficulty::SetHitMethodParameter();
    AIPlayerDifficulty::SetHitSideParameter();
    AIPlayerDifficulty::SetAIplayerPassNetHighDifficulity();
    AIPlayerDifficulty::notOutContinueCount_sum = AIPlayerDifficulty::outContinueCount_sum = 0;
    // There may be no audio controller, and then nothing needs to be silenced.
    if (AudioController::instance) AudioController::instance->StopAllSounds();
}

void GameControl::gameOverSetPara() {
    BounceState::collisionEnbale = false;
    clearRally(true);
    // Set last, because clearRally() resets the tennis state on its way.
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_GAME_OVER);
}

void GameControl::SetTennisIsRunningToPlayer() {
    // The state tells whether this ball is the AI's serve, which has its own hit length.
    const bool serve = TennisState::currentState == TennisState::TENNIS_STATE_AIPLAYER_HAS_SERVE;
    GameLogic::hitLength = serve ? GameLogic::hitLengthForServe : GameLogic::hitLengthNotServe;
    sendBallTowards(playerSide);
    // The player answers with a swipe, so one begun before this flight must not count; the
    // opponent's counterpart below needs no such step.
    Gesture::restartSwipe();
}

void GameControl::SetTennisIsRunningToAIPlayer() {
    sendBallTowards(opponentSide);
}

// Every handle to the scene empties by itself when the scene goes, so only the screens need telling.
void GameControl::UnloadResources() {
    // The screens are destroyed before unplug(), while current() can still be asked for the
    // panels.
    if (MatchPanels* panels = MatchPanels::current()) panels->destroyScreens();
    MatchPanels::unplug();
    MatchDisplay::unplug();
    MainCamera::follow = nullptr;
    // Comes last, after the screens have been told to go, so that what they used can be released
    // as well.
    releaseUnusedAssets();
}

void GameControl::LoadCurrentApplication(NextScene::LoadScene current) {
    // The target is noted before the change of scene, since "Loading" is loaded whatever the
    // target is.
    NextScene::currentLoadScene = current;
    loadScene("Loading");
}

}  // namespace tennis
