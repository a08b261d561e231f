#pragma once

#include "engine/scene/component.h"
#include "screens/match/withdraw.h"

namespace tennis {

class GameOver_UI;
class MyButton;
class UI_SetBuyCoin_Creator;

// What the between-games and pause panels have in common: go on, give up, save and quit, and the sound switch.
class BreakPanel : public Component {
public:
    enum class voiceStates { on, off };

    Handle<GameOver_UI> uiGameOver;
    Handle<UI_SetBuyCoin_Creator> uiBuyCoin;
    Handle<Withdraw> uiWithdraw;
    Handle<MyButton> btWithdraw, btVoice, btContinue, btSaveAndQuit;
    Handle<Object> objectVoiceOn, objectVoiceOff, objectContinue, objectSaveAndQuit, objectWithdraw;
    voiceStates currentVoice = voiceStates::on;

    void Hide();
    void SetButtonEnable(bool enable);
    void SaveAndQuitWorldTour();

protected:
    void open();
    void readInput(Withdraw::WithdrawCall self);
    virtual void resumeMatch() = 0;

private:
    void showVoice(bool on);
    void switchVoice();
    void layOutButtons();

    bool takesInput_ = false;  // not while the dialog or the coin screen lies over the panel
};

}  // namespace tennis
