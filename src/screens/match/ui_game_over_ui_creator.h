#pragma once

#include "engine/scene/component.h"
#include "ui_toolkit/ui_creator.h"

namespace tennis {

class UI_Playing_Controller;

// Makes the pause and result panels when one is first wanted, and keeps them until the scene is left.
class UI_GameOver_UI_Creator : public Component {
public:
    Handle<UI_Playing_Controller> uiPlayingCtrl;
    UICreator creator;

    void Show();
    void DestroyObject();
};

}  // namespace tennis
