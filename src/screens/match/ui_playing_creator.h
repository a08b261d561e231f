#pragma once

#include "engine/scene/component.h"
#include "ui_toolkit/ui_creator.h"

namespace tennis {

class UI_Playing_Controller;

// Makes the in-match display when it is first wanted, and keeps it until the scene is left.
class UI_Playing_Creator : public Component {
public:
    UICreator creator;

    void Show(UI_Playing_Controller& root);
    void Hide();
    void DestroyObject();
};

}  // namespace tennis
