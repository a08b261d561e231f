/*
 * Runs the training as a state machine driven by touches. currentState names the lesson that
 * waits; starting a step shows its words and hint, and the lessons with the ball in the air also
 * stop the clock. When a touch ends and suits the lesson, it is passed on through Gesture's flags
 * and the step is cleared, so the same lesson cannot take a second touch. The last tap, or the end
 * of the match, restores the clock and the former game mode and brings up the normal overlay.
 */
#include "screens/match/trainning_ui.h"

#include "core/game_data.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "match/flow/game_control.h"
#include "match/flow/game_rule.h"
#include "match/flow/gesture.h"
#include "match/flow/match_phase.h"
#include "match/physics/tennis_state.h"
#include "screens/match/tranning_ani.h"
#include "screens/match/ui_playing_controller.h"
#include "screens/match/ui_playing_creator.h"
#include "screens/match/ui_tranning_creator.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {
namespace {

using enum Trainning_UI::TranningStep;

// Moves a hint's finger one tick's way, and back to `start` once it has passed `end`.
void loopFinger(Object& finger, Vec2 step, Vec3 start, Vec3 end) {
    const Vec3 moved = finger.position() + Vec3(step, 0);
    // The dot product turns positive once the finger lies beyond the end, measured along the line
    // from start to end, so drift across that line does not count. The downward hint covers 0.25
    // in steps of 0.004: the 62nd step reaches 0.248, and the 63rd would reach 0.252 and so
    // returns to the start.
    finger.setPosition(glm::dot(moved - end, end - start) > 0 ? start : moved);
}

}  // namespace

void Trainning_UI::onStart() {
    StartCurrentStep(step2_StopWalking);
    // The fingers' places are read before any hint moves them; read later, they would lie
    // somewhere along the loop.
    fingerUpServeStartPos = objectFingerUp_serve->position();
    fingerUpServeEndPos = fingerUpServeStartPos + Vec3(-0.1f, 0, 0);
    fingerUpHitStartPos = objectFingerUp_Hit->position();
    fingerUpHitEndPos = fingerUpHitStartPos + Vec3(0.15f, 0, 0);
    fingerDownStartPos = objectFingerDown->position();
    fingerDownEndPos = fingerDownStartPos + Vec3(0, -0.25f, 0);
}

void Trainning_UI::Show(UI_Playing_Controller& root, UI_Tranning_Creator& creator) {
    uiPlayCtrl = root;
    uiTranning = creator;
    showBackgroundAndWords();
}

void Trainning_UI::showBackgroundAndWords() {
    // Switching the whole tree off first clears any hint left from an earlier step.
    object().setTreeActive(false);
    object().setActive(true);
    objectBackground->object().setTreeActive(true);
    showWords->object().setTreeActive(true);
}

void Trainning_UI::Hide() {
    uiTranning->Hide();
}

// A routine still waiting would otherwise show its hint or stop the clock later. The current step
// and the time scale are left as they are.
void Trainning_UI::StopLastStep() {
    showBackgroundAndWords();
    stopAllRoutines();
}

void Trainning_UI::StartCurrentStep(TranningStep step) {
    currentState = step;
    switch (step) {
        case step2_StopWalking: startRoutine(offerToSkipWalkOn()); break;
        case step3_Serve_ThrowTennis: showStep(step, objectTouch); break;
        case step4_Serve_HitTennis: showStep(step, objectMoveUp_serve); break;
        case step5_MoveUp: showStep(step, objectMoveUp_hit); break;
        case step6_MoveDown: showStep(step, objectMoveDown); break;
        case step7_Finish: showStep(step, nullptr); break;
        case step1_ShowStopWords:
        case NULL_: break;
    }
    // The comparison relies on the steps being declared in order. The serve's flick lesson is not
    // in the range, because freezeAfterToss() stops the clock for it.
    if (step >= step5_MoveUp && step <= step7_Finish) clocks::setTimeScale(0);
}

void Trainning_UI::showStep(TranningStep step, const Handle<Object>& hint) {
    showWords->object().setTreeActive(true);
    // The step's value is the index into words, so the two must keep the same order.
    showWords->m_Text = words[static_cast<std::size_t>(step)];
    for (const auto& each : {objectTouch, objectMoveUp_serve, objectMoveUp_hit, objectMoveDown}) {
        // The last step passes a null hint, which matches none of the four, so all of them go off.
        each->setTreeActive(each == hint);
    }
    if (hint != objectTouch) return;
    Tranning_Ani::AniInstance->PlayAnimation(Tranning_Ani::TranningAni::FingerTouch);
    Tranning_Ani::AniInstance->PlayAnimation(Tranning_Ani::TranningAni::FingerRingAni);
}

Routine Trainning_UI::offerToSkipWalkOn() {
    co_await GameSeconds{0.5f};
    showStep(step2_StopWalking, objectTouch);
}

Routine Trainning_UI::freezeAfterToss() {
    // An eager tap may come while the players are still taking their places.
    while (TennisState::currentState != TennisState::TENNIS_STATE_PLAYER_IS_SERVING)
        co_await NextTick{};
    // The tap has already been handed over, so play runs on for half a second after the toss
    // before the flick lesson freezes it.
    co_await GameSeconds{0.5f};
    StartCurrentStep(step4_Serve_HitTennis);
    clocks::setTimeScale(0);
}

void Trainning_UI::onUpdate() {
    // A fault freezes the point as well, but does not end it.
    if (GameControl::gameOver && MatchPhase::currentGameState == MatchPhase::GAME_OVER) return DealWithTrainningOver();
    readGesture();
    moveFinger();
    if (touchEnd) actOnGesture();
}

void Trainning_UI::readGesture() {
    // Cleared every tick, so that a finished touch is acted on once.
    touchEnd = false;
    if (input::touchCount() > 0) {
        const Touch& touch = input::touches().front();
        if (touch.phase == TouchPhase::Began) touchStartPosition = Vec3(touch.position, 0);
        touchEnd = touch.phase == TouchPhase::Ended;
        if (touchEnd) touchEndPosition = Vec3(touch.position, 0);
    }
    // The play button stands in for a tap. With both points at zero the gesture is not upwards, so
    // it passes the tap lessons and the slice lesson but not the two that want a flick up.
    if (input::wentUp(Button::Play)) {
        touchEnd = true;
        touchStartPosition = touchEndPosition = Vec3(0);
    }
}

void Trainning_UI::moveFinger() {
    if (currentState == step4_Serve_HitTennis) {
        loopFinger(*objectFingerUp_serve, {-0.0025f, 0.004f}, fingerUpServeStartPos, fingerUpServeEndPos);
    } else if (currentState == step5_MoveUp) {
        loopFinger(*objectFingerUp_Hit, {0.004f, 0.004f}, fingerUpHitStartPos, fingerUpHitEndPos);
    } else if (currentState == step6_MoveDown) {
        loopFinger(*objectFingerDown, {0, -0.004f}, fingerDownStartPos, fingerDownEndPos);
    }
}

void Trainning_UI::actOnGesture() {
    // Only the height counts: a start at 300 and an end at 301 is upwards however far the finger
    // went sideways, and equal heights are not.
    const bool upwards = touchEndPosition.y > touchStartPosition.y;
    if (currentState == step3_Serve_ThrowTennis) {
        handOver();
        startRoutine(freezeAfterToss());
    } else if (upwards && (currentState == step4_Serve_HitTennis || currentState == step5_MoveUp)) {
        resume();
    } else if (!upwards && currentState == step6_MoveDown) {
        Gesture::fingerTouchTime = 1;
        // Only the slice passes its points on as well, and they are written before resume() raises
        // the flags.
        Gesture::touchMovedPosition = touchEndPosition;
        Gesture::touchStartPosition = touchStartPosition;
        resume();
    } else if (currentState == step7_Finish) {
        DealWithTrainningOver();
    }
}

void Trainning_UI::handOver() {
    // Begin and end are raised together, so the lesson's gesture is passed on as one complete
    // touch.
    Gesture::touchBegin = Gesture::touchEnd = true;
    currentState = NULL_;
}

void Trainning_UI::resume() {
    handOver();
    // The clock returns to the game's own speed, which need not be 1.
    clocks::setTimeScale(GlobalDefine::timeScaleSpeed);
    for (Object* child : object().children()) {
        // The background stays; words hidden here are switched on again by the next showStep().
        if (child != &objectBackground->object()) child->setTreeActive(false);
    }
}

// Reached from the last tap as well as from the end of the match, so it clears the routines, the
// step and the stopped clock whichever way it came.
void Trainning_UI::DealWithTrainningOver() {
    stopAllRoutines();
    currentState = NULL_;
    clocks::setTimeScale(GlobalDefine::timeScaleSpeed);
    GameData::saveHasTrainning(true);
    // The former mode is put back before the match parameters are set up and the serve begins, so
    // that the real match does not start as training.
    GameRule::SaveGameMode(GameRule::lastGameMode);
    GameControl::InitGameParameter();
    MatchPhase::SetGameState(MatchPhase::GAME_BEGIN_SERVE);
    Hide();
    uiPlayCtrl->uiPlaying->Show(*uiPlayCtrl);
}

}  // namespace tennis
