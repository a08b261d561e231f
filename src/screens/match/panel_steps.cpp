/*
 * Holds the steps that the match panels share: changing the clock and the phase, leaving for the
 * menus, and dealing with keys and adverts. It keeps no state of its own and works on the clock,
 * GameRule, MatchPhase and KeepSingle.
 */
#include "screens/match/panel_steps.h"

#include "ads/placement/keep_single.h"
#include "core/game_data.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "match/flow/game_control.h"
#include "match/flow/game_rule.h"
#include "match/flow/match_phase.h"
#include "platform/android/android_kelvo_interact.h"
#include "screens/menus/menu_input.h"

namespace tennis {

void restoreMatchSpeed() {
    clocks::setTimeScale(GlobalDefine::timeScaleSpeed);
}

void returnFromPause() {
    // A wait that ran out in the very tick of the pause has already moved the match on.
    if (MatchPhase::currentGameState == MatchPhase::GAME_PAUSE) MatchPhase::SetGameState(MatchPhase::lastGameState);
}

void leaveMatch(UI_Control::loadFirstUI firstScreen) {
    // The panels set the time scale to zero, which would otherwise still hold in the menus.
    restoreMatchSpeed();
    UI_Control::loadMainFirstUI = firstScreen;
    GameControl::UnloadResources();
    GameControl::LoadCurrentApplication(NextScene::LoadScene::mainMenu);
}

std::string_view verdictText() {
    return GameRule::lastWinner == GameRule::PLAYER ? "YOU WIN" : "YOU LOSE";
}

bool takePlayKey() {
    if (!input::wentUp(Button::Play)) return false;
    // Consumed so that the same release is not answered twice.
    input::consume(Button::Play);
    return true;
}

void showHostBanner() {
    AndroidKelvoInteract::showFeatureView(AndroidKelvoInteract::FeatureViewPosType::MIDDLE_LONG);
}

void showInterstitialIfDue() {
    if (GameData::readShouldShowFullScreenSmall() && KeepSingle::Instance()) KeepSingle::Instance()->ShowInterstitial();
}

bool yieldToAdverts() {
    if (KeepSingle::IsGuiInputBlocked()) return true;
    if (!AndroidKelvoInteract::isFullScreenSmallShowing()) return false;
    if (takeBackKey()) AndroidKelvoInteract::hideFullScreenSmall();
    // Also true in the update in which the back key closed the advert, so the panel does not act
    // on that key as well.
    return true;
}

}  // namespace tennis
