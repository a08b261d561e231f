/*
 * Declares the overlay as a MatchDisplay too, so that code holding only that interface can report
 * scores, serves and hits without knowing this screen. Outside training, UI_Playing_Controller
 * shows it at the start; in training it hides it, and the training overlay shows it once the
 * lessons are over.
 */
#pragma once

#include "match/flow/match_display.h"
#include "ui_toolkit/mono_instance.h"

namespace tennis {

class GUIText;
class GUITexture;
class MyButton;
class UI_Animation_Controller;
class UI_Playing_Controller;

// What lies over the court during play: the score board, the umpire's messages, the badges and the pause button.
class Playing_UI : public MonoInstance<Playing_UI>, public MatchDisplay {
public:
    static inline Handle<Playing_UI> uiPlayingInstance;
    static inline Handle<UI_Animation_Controller> uiAnimaitionController;
    static inline middleGUITextState middle_GUI_state = middleGUITextState::NULL_;  // the last score or advantage
    // The two places differ only in y, 0.959 against 0.91, so the mark changes rows without moving
    // sideways.
    static constexpr Vec3 PlayerServeGUIplace{0.02f, 0.959f, 10};
    static constexpr Vec3 AIServeGUIplace{0.02f, 0.91f, 10};

    Handle<UI_Playing_Controller> uiPlayingCtrl;
    Handle<MyButton> btPause;
    Handle<GUITexture> guiPause, ServeUI;
    Handle<GUITexture> late, good, early, Topspin;
    Handle<GUITexture> BigScoreBackGround, SpeedUI, BreakPointTexture;
    Handle<GUIText> BigScoresShow, tennisSpeed, BreakPoint;
    Handle<GUIText> AIName;
    Handle<GUIText> playerWinBigInningNum, playerWinSmallInningNum, playerScores;
    Handle<GUIText> AIWinBigInningNum, AIWinSmallInningNum, AIScores;

    // Takes the root by reference, so the controller has to exist before the overlay is shown.
    void Show(UI_Playing_Controller& root);
    void Hide();
    void SetButtonEnable(bool enable);
    void PlayScoresVoice();

    // These seven calls override MatchDisplay, so a changed signature has to be changed in that
    // interface as well.
    void ShowVSscores() override;
    void ChangeServeGUIPlace() override;
    void ShowMiddle(middleGUITextState state) override;
    void ShowBreakPoint(break_point kind) override;
    void ShowTennisSpeed() override;
    void ShowHitOccasion() override;
    void ShowBackspinOrTopspin(bool topspin) override;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onApplicationPause(bool paused) override;

private:
    void hideTransients();
    void hideTimingBadges();
    void hideMessage();
    void showBanner(bool isPointBanner);
    void announce(middleGUITextState state);
    void announceAdvantage();
    void openPausePanel();
    Routine StopShowMiddle(float time);
    Routine StopHitOccasion(float time);
    Routine StopShowBackspin(float time);
};

}  // namespace tennis
