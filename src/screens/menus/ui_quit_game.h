#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

class MyButton;
class UI_MainMenu;

// Asks before quitting. While the host shows its exit advert, the title and the buttons move apart to make room.
class UI_QuitGame : public Component {
public:
    Handle<UI_MainMenu> uiMainMenu;
    Handle<Object> title;
    Handle<Object> normalPanel, advertPanel;  // one behind each layout
    Handle<MyButton> btMoreGame, btYes, btNo;
    Vec3 btMoreGamePos{0.41f, 0.05f, 24};
    Vec3 btYesPos{0.15f, 0.05f, 24};
    Vec3 btNoPos{0.67f, 0.05f, 24};
    Vec3 titlePos{0.17f, 0.82f, 25};
    Vec3 buttonAdd{0, 0.3f, 0};
    Vec3 titleAdd{0, -0.2f, 0};
    bool showNormal = false;

    void show();
    void hide();
    void SetButtonEnable(int enable);
    void ShowNormal(bool normal);

    void onStart() override;
    void onUpdate() override;
};

}  // namespace tennis
