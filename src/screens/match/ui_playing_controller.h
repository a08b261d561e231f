#pragma once

#include "engine/scene/component.h"

namespace tennis {

class UI_GameOver_UI_Creator;
class UI_Playing_Creator;
class UI_Tranning_Creator;

// The root of everything that is shown over the court. It also keeps a tour match safe when the application is left.
class UI_Playing_Controller : public Component {
public:
    static inline Handle<UI_Playing_Controller> instance;

    Handle<UI_GameOver_UI_Creator> uiGameOver;
    Handle<UI_Playing_Creator> uiPlaying;
    Handle<UI_Tranning_Creator> uiTrainningCtrl;

    // Opens the panel that GameOver_UI::currentGameOverMode names.
    void ShowGameOver();
    void SaveWorldTour();

    void onCreate() override;
    void onStart() override;
    void onApplicationPause(bool paused) override;
};

}  // namespace tennis
