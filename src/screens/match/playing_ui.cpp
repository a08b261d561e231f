/*
 * Draws the display during play: the score board, the calls in the middle, the timing badges, and
 * the banner for break points and ball speed. A call shows its item, starts a clip and leaves a
 * routine to hide it again; a new call first stops the old routine by name. Those waits count game
 * seconds, so they stand still with the clock. The pause button and the system's pause both lead
 * to openPausePanel.
 */
#include "screens/match/playing_ui.h"

#include <array>
#include <string>

#include <fmt/core.h>

#include "core/game_data.h"
#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_rule.h"
#include "match/flow/match_phase.h"
#include "match/physics/ball_state.h"
#include "screens/match/statistics_texts.h"
#include "screens/match/ui_animation_controller.h"
#include "screens/match/ui_playing_controller.h"
#include "screens/menus/menu_input.h"
#include "ui_toolkit/audio_controller.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {
namespace {

using Effect = UI_Animation_Controller::animationObject;
using Message = MatchDisplay::middleGUITextState;

// The points of a side that holds the advantage; 0 to 3 stand for 0, 15, 30 and 40.
constexpr int kAdvantage = 4;  // points
// Indexed by points, so only values below kAdvantage may be used.
constexpr std::array kScoreCalls{AudioName::Scores0, AudioName::Scores15, AudioName::Scores30, AudioName::Scores40};
// Follows the order of break_point, whose value is the index.
constexpr std::array kBannerTexts{"break point",  "2 break points", "set point",
                                  "2 set points", "match point",    "2 match points"};

std::string pointsText(int points) {
    // When isSetDetermineVictory holds, points are plain numbers: 3 reads "3" there and not a
    // tennis score.
    return GameRule::isSetDetermineVictory ? std::to_string(points) : std::string(GameInning::scroresString[points]);
}

// Started without a name, so the stopRoutines calls here do not cut off the second half of a
// spoken score.
Routine callLater(float seconds, AudioName call) {
    co_await GameSeconds{seconds};
    AudioController::playIfPresent(call);
}

// Its clip fades it in.
void showFaded(GUITexture& item, Effect effect) {
    item.setEnabled(true);
    // Starts transparent, or the item would flash at the alpha left by its last showing.
    item.m_Color.a = 0;
    Playing_UI::uiAnimaitionController->Play(effect);
}

}  // namespace

void Playing_UI::onCreate() {
    uiPlayingInstance = this;
    // The match may call before the first update.
    uiAnimaitionController = object().get<UI_Animation_Controller>();
    plugIn();
}

void Playing_UI::onStart() {
    rectPause = guiPause->GetScreenRect();
}

void Playing_UI::Show(UI_Playing_Controller& root) {
    uiPlayingCtrl = root;
    object().setTreeActive(true);
    SetButtonEnable(true);
    // The whole tree has just been switched on, so old messages and badges are disabled again
    // before the scores are drawn.
    hideTransients();
    ShowVSscores();
    ChangeServeGUIPlace();
}

void Playing_UI::Hide() {
    object().setTreeActive(false);
    SetButtonEnable(false);
}

void Playing_UI::SetButtonEnable(bool enable) {
    setButtonsEnabled(enable, {btPause});
}

void Playing_UI::hideTransients() {
    hideTimingBadges();
    hideMessage();
    for (const auto& item : {Topspin, SpeedUI, BreakPointTexture})
        item->setEnabled(false);
    for (const auto& item : {tennisSpeed, BreakPoint})
        item->setEnabled(false);
}

void Playing_UI::ShowVSscores() {
    AIName->m_Text = UI_Playing_Controller::opponentName();
    playerWinBigInningNum->m_Text = std::to_string(GameInning::PlayerWinBigInningNum);
    AIWinBigInningNum->m_Text = std::to_string(GameInning::AIPlayerWinBigInningNum);
    playerWinSmallInningNum->m_Text = std::to_string(GameInning::PlayerWinSmallInningNum);
    AIWinSmallInningNum->m_Text = std::to_string(GameInning::AIPlayerWinSmallInningNum);
    playerScores->m_Text = pointsText(GameInning::player_scores);
    AIScores->m_Text = pointsText(GameInning::AI_player_scores);
}

void Playing_UI::ChangeServeGUIPlace() {
    ServeUI->object().setPosition(GameRule::serve_player == GameRule::PLAYER ? PlayerServeGUIplace : AIServeGUIplace);
}

void Playing_UI::ShowMiddle(middleGUITextState state) {
    // Without this, the timer of an earlier message would hide the new one too soon.
    stopRoutines("StopShowMiddle");
    BigScoresShow->setEnabled(false);
    // Other messages leave the state alone. If a set call replaces a score call before its time is
    // up, the state still says SCORES, and the new routine makes the board update that the stopped
    // one owed.
    if (state == Message::SCORES || state == Message::ADVANTAGE) middle_GUI_state = state;
    announce(state);
    showFaded(*BigScoreBackGround, Effect::BigScoresBackground_front);
    startRoutine(StopShowMiddle(uiAnimaitionController->middleShowTime), "StopShowMiddle");
}

void Playing_UI::announce(middleGUITextState state) {
    std::string& text = BigScoresShow->m_Text;
    const auto call = [&text](std::string_view words, AudioName voice) {
        text = words;
        AudioController::playIfPresent(voice);
    };
    switch (state) {
        case Message::ACE: text = "ACE"; break;
        case Message::DOUBLE: call("Double Fault", AudioName::Double); break;
        case Message::FAULT: call("Fault", AudioName::Fault); break;
        case Message::DEUCE: call("Deuce", AudioName::Deuce); break;
        case Message::SCORES:
            text = pointsText(GameInning::player_scores) + " - " + pointsText(GameInning::AI_player_scores);
            // In plain numbers the points can pass the four recorded calls, so the score is shown
            // without a voice.
            if (!GameRule::isSetDetermineVictory) PlayScoresVoice();
            break;
        case Message::OUT: text = "Out"; break;
        case Message::ADVANTAGE: announceAdvantage(); break;
        // Counts the set about to begin: with sets at 1 and 0 the text is "SET 2".
        case Message::SET: text = fmt::format("SET {}", GameInning::player.sets + GameInning::opponent.sets + 1); break;
        case Message::TIEBREAK: text = "Tie Break"; break;
        case Message::NULL_: break;
    }
}

void Playing_UI::announceAdvantage() {
    BigScoresShow->m_Text = GameInning::player_scores == kAdvantage      ? "AD-40"
                            : GameInning::AI_player_scores == kAdvantage ? "40-AD"
                                                                         : "Advantage";
    AudioController::playIfPresent(AudioName::Advatange);
    // The voice names the side by its role. If the opponent serves and the player has 4 points,
    // the text is "AD-40" and the second call is Receiver.
    const bool serverLeads = GameInning::of(GameRule::serve_player).points == kAdvantage;
    startRoutine(callLater(1, serverLeads ? AudioName::Server : AudioName::Receiver));
}

// Speaks the score in two parts, the player's first. At 15-0 it plays Scores15 and, one second
// later, Scores0; at 30-30 the second part is All. A leading zero is followed after 0.8 seconds.
void Playing_UI::PlayScoresVoice() {
    const int first = GameInning::player_scores;
    const int second = GameInning::AI_player_scores;
    float pause = 0;
    // Guards the array: from kAdvantage on there is no call for the points.
    if (first < kAdvantage) {
        AudioController::playIfPresent(kScoreCalls[first]);
        pause = first == 0 ? 0.8f : 1;
    }
    if (second == first) {
        startRoutine(callLater(pause, AudioName::All));
    } else if (second < kAdvantage) {
        startRoutine(callLater(pause, kScoreCalls[second]));
    }
}

// The board changes only once the call has been seen.
Routine Playing_UI::StopShowMiddle(float time) {
    // Decided before the wait, from the state that ShowMiddle has just settled.
    const bool refreshesBoard = middle_GUI_state == Message::SCORES || middle_GUI_state == Message::ADVANTAGE;
    co_await GameSeconds{time};
    if (refreshesBoard) ShowVSscores();
    hideMessage();
}

void Playing_UI::hideMessage() {
    BigScoreBackGround->setEnabled(false);
    BigScoresShow->setEnabled(false);
}

// The point banner and the speed share one place.
void Playing_UI::showBanner(bool isPointBanner) {
    BreakPointTexture->setEnabled(isPointBanner);
    BreakPoint->setEnabled(isPointBanner);
    SpeedUI->setEnabled(!isPointBanner);
    tennisSpeed->setEnabled(!isPointBanner);
    uiAnimaitionController->Play(isPointBanner ? Effect::BreakPoint_font : Effect::SpeedUI_font);
}

void Playing_UI::ShowBreakPoint(break_point kind) {
    // A negative kind becomes a huge index and fails the test like one past the end; the banner
    // then keeps its last text.
    if (const auto index = static_cast<std::size_t>(kind); index < kBannerTexts.size()) {
        BreakPoint->m_Text = kBannerTexts[index];
    }
    showBanner(true);
}

void Playing_UI::ShowTennisSpeed() {
    tennisSpeed->m_Text = speedText(BallState::currentTennisSpeed);
    showBanner(false);
}

void Playing_UI::ShowHitOccasion() {
    stopRoutines("StopHitOccasion");
    // A quick second hit may still find the last badge up, and only one may be seen.
    hideTimingBadges();
    switch (hit_occasion) {
        case HitOccasion::EARLY: showFaded(*early, Effect::Hit_early_front); break;
        case HitOccasion::GOOD: showFaded(*good, Effect::Hit_good_front); break;
        case HitOccasion::LATE: showFaded(*late, Effect::Hit_late_front); break;
    }
    startRoutine(StopHitOccasion(uiAnimaitionController->hitOccasionTime), "StopHitOccasion");
}

Routine Playing_UI::StopHitOccasion(float time) {
    // The badge stays a second longer than the configured time: a setting of 2 hides it after 3
    // game seconds.
    co_await GameSeconds{time + 1};
    hideTimingBadges();
}

void Playing_UI::hideTimingBadges() {
    for (const auto& badge : {early, good, late})
        badge->setEnabled(false);
}

void Playing_UI::ShowBackspinOrTopspin(bool topspin) {
    stopRoutines("StopShowBackspin");
    // Cleared for either spin, so a backspin stroke also removes the badge of the topspin before
    // it.
    Topspin->setEnabled(false);
    if (topspin) showFaded(*Topspin, Effect::Topspin_show);
    startRoutine(StopShowBackspin(uiAnimaitionController->topspinShowTime), "StopShowBackspin");
}

Routine Playing_UI::StopShowBackspin(float time) {
    co_await GameSeconds{time};
    Topspin->setEnabled(false);
}

void Playing_UI::onUpdate() {
    // The press is used up even if the match is already decided, when no pause may cover the
    // result.
    if (!takeBack(*btPause)) return;
    if (UI_Playing_Controller::isMatchDecided()) return;
    openPausePanel();
    if (AudioController::instance) AudioController::instance->StopAllSounds();
    GameData::Save();
}

void Playing_UI::onApplicationPause(bool /*paused*/) {
    // Before the match has started, or after it is decided, no panel opens, but the data is saved
    // all the same.
    if (MatchPhase::currentGameState != MatchPhase::GAME_START && !UI_Playing_Controller::isMatchDecided()) {
        openPausePanel();
    }
    GameData::Save();
}

// Hiding the display also ends its routines.
void Playing_UI::openPausePanel() {
    // returnFromPause resumes the match only if it finds this state.
    MatchPhase::SetGameState(MatchPhase::GAME_PAUSE);
    clocks::setTimeScale(0);
    // GameOver_UI::Show picks its panel by this mode, so it must be written before the controller
    // is asked to open one.
    MatchPanels::currentGameOverMode = MatchPanels::ShowGameOverMode::GAME_PAUSE;
    uiPlayingCtrl->ShowGameOver();
    Hide();
}

}  // namespace tennis
