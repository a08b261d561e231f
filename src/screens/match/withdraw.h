#pragma once

#include "screens/menus/yes_no_dialog.h"

namespace tennis {

class AllGameOver;
class GameOver_UI;
class GamePause;
class QuickPlayGameOver;
class SingleGameOver;

// Asks whether to give up the match.
class Withdraw : public YesNoDialog {
public:
    enum class WithdrawCall { SINGLE_GAME_OVER, GAME_PAUSE, GAME_ESCAPE };

    static inline WithdrawCall withdraw_call = WithdrawCall::GAME_PAUSE;  // where No leads

    Handle<GameOver_UI> uiGameOver;
    Handle<SingleGameOver> uiSingleGameOver;
    Handle<GamePause> uiGamePause;
    Handle<AllGameOver> uiAllGameOver;
    Handle<QuickPlayGameOver> uiQuickPlayOver;
    Handle<Object> objectText1, objectText2;  // for a tour match
    Handle<Object> objectText3;               // for a quick match

    void Show(WithdrawCall call);
    void Back();
    void CallGamePauseWithdraw();

private:
    void onAnswer(bool yes) override { yes ? giveUp() : Back(); }
    void giveUp();
};

}  // namespace tennis
