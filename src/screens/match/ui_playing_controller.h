#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "match/flow/match_panels.h"

namespace tennis {

class UI_GameOver_UI_Creator;
class UI_Playing_Creator;
class UI_Tranning_Creator;

// The root of everything that is shown over the court. It also keeps a tour match safe when the application is left.
class UI_Playing_Controller : public Component, public MatchPanels {
public:
    static inline Handle<UI_Playing_Controller> instance;

    Handle<UI_GameOver_UI_Creator> uiGameOver;
    Handle<UI_Playing_Creator> uiPlaying;
    Handle<UI_Tranning_Creator> uiTrainningCtrl;

    // Who is on court. The stored opponent may be drawn anew while the scene runs.
    static int opponent() { return opponent_; }
    static std::string_view opponentName();
    // From the last point on, though its panel opens only after the celebration.
    static bool isMatchDecided() { return currentGameOverMode == ShowGameOverMode::GAME_OVER; }

    // Opens the panel that currentGameOverMode names.
    void ShowGameOver() override;
    void settleMatch() override;
    void serveBegins() override;
    void destroyScreens() override;
    static void SaveWorldTour();

    void onCreate() override;
    void onStart() override;
    void onApplicationPause(bool paused) override;

private:
    static void settleTourMatch();

    static inline int opponent_ = 0;
    static inline bool inPlay_ = false;  // the tour match has had its first serve
};

}  // namespace tennis
