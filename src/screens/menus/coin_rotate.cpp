/*
 * Draws the winner of the toss and saves it before the coin moves, so the animation only shows a
 * result already fixed. Each update drives the flight and then the slide, with a routine after
 * each that waits and starts the next stage, the last one loading the match. Flight and slide
 * share runtime and turnTime, so each resets them when it ends.
 */
#include "screens/menus/coin_rotate.h"

#include "ads/placement/keep_single.h"
#include "core/game_data.h"
#include "engine/base/asset_cache.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"
#include "match/flow/game_control.h"
#include "screens/menus/ui_control.h"
#include "screens/menus/ui_game_loading.h"
#include "screens/menus/ui_serve_ready.h"

namespace tennis {
namespace {

constexpr float kRestSeconds = 0.4f;
constexpr float kSlideSeconds = 0.4f;
constexpr float kSlideSpeed = 11;
constexpr float kResultSeconds = 1.2f;

}  // namespace

void CoinRotate::onCreate() {
    conPosition = object().position();
}

void CoinRotate::LetCoinRotate() {
    clocks::setTimeScale(GlobalDefine::timeScaleSpeed);
    ySpeed = force * clocks::kPhysicsStep;
    runtime = 0;
    // A coin thrown up is back at its starting height after twice its speed over g: at 20 units a
    // second, 40 / 29.8 is about 1.34 seconds.
    turnTime = std::abs(2 * ySpeed / g);
    isYouWin = GetWhoServe();
    GameData::saveFirstServePlayer(isYouWin);
    isRotation = true;
    KeepSingle::isMatchOnItsWay = true;
}

int CoinRotate::GetWhoServe() {
    rng::reseedFromClock();
    return rng::value() < 0.5f ? 1 : -1;
}

void CoinRotate::Stop() {
    // Comes first, so that a waiting routine cannot start the slide or load the match after the
    // reset.
    stopAllRoutines();
    clocks::setTimeScale(1);
    KeepSingle::isMatchOnItsWay = false;
    isRotation = runLeftOrRight = false;
    rotateSpeed = kSpin;
    turnTime = -1;
    runtime = 0;
    object().setPosition(conPosition);
    object().setEulerAngles(youWin);
}

void CoinRotate::ShowServe() {
    objectServe->setTreeActive(true);
    objectServe->setPosition(isYouWin == 1 ? servePositionYou : servePositionNot);
}

void CoinRotate::onUpdate() {
    if (isRotation) fly(clocks::gameDelta());
    if (runLeftOrRight) slide(clocks::gameDelta());
}

void CoinRotate::fly(float seconds) {
    // The clamp makes the last frame land exactly on turnTime, where the height below comes out as
    // zero. Height is worked out from the resting place, so no error builds up over the frames.
    runtime = std::min(runtime + seconds, turnTime);
    object().rotate({rotateSpeed * seconds, 0, 0});
    rotateSpeed -= rotateAcc * seconds;
    object().setPosition(conPosition + Vec3(0, runtime * ySpeed - 0.5f * g * runtime * runtime, 0));
    if (runtime < turnTime) return;

    runtime = turnTime = 0;
    isRotation = false;
    object().setEulerAngles(isYouWin == 1 ? youWin : AIWin);
    // The player's win sends the coin towards smaller x, the side where servePositionYou lies.
    velocity = isYouWin == 1 ? -kSlideSpeed : kSlideSpeed;
    startRoutine(WaitForRun(kRestSeconds));
}

Routine CoinRotate::WaitForRun(float time) {
    co_await GameSeconds{time};
    runLeftOrRight = true;
    turnTime = kSlideSeconds;
    runtime = 0;
}

void CoinRotate::slide(float seconds) {
    runtime += seconds;
    // At speed 11 for 0.4 seconds the coin travels about 4.4 units, plus whatever the last frame
    // runs over.
    object().setPosition(object().position() + Vec3(velocity * seconds, 0, 0));
    if (runtime < turnTime) return;

    runtime = turnTime = 0;
    runLeftOrRight = false;
    startRoutine(StartGame(kResultSeconds));
}

Routine CoinRotate::StartGame(float waitTime) {
    co_await GameSeconds{0.1f};
    ShowServe();
    co_await GameSeconds{waitTime};
    uiCtrl->uiGameLoading->Show();
    uiServeReady->Hide();
    releaseUnusedAssets();
    KeepSingle::isMatchOnItsWay = true;
    GameControl::LoadCurrentApplication(NextScene::LoadScene::hardcourt);
}

}  // namespace tennis
