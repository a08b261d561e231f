#pragma once

#include <array>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace tennis {

class GUITexture;
class MyButton;
class UI_Control;
class UI_QuickPlay;
class UI_Store_Creator;

// The choice of a court and a length for quick play.
class UI_SelectGround : public Component {
public:
    // Each court is named by a tournament that is played on it.
    static constexpr int kHardCourt = 0;
    static constexpr int kGrassCourt = 7;
    static constexpr int kClayCourt = 3;

    Handle<UI_QuickPlay> uiQuickPlay;
    Handle<UI_Control> uiCtrl;
    Handle<UI_Store_Creator> uiStoreCreator;
    Handle<MyButton> btBack, btStore, btPlay, btGround1, btGround2, btGround3, btGame1, btGame2, btGame3;
    Handle<GUITexture> guiGame1, guiGame2, guiGame3;
    std::array<TexturePtr, 2> texturesGame1, texturesGame2, texturesGame3;  // not chosen, chosen
    Handle<Object> objectGroundHard, objectGroundGrass, objectGroundRed, objectChoose;
    int groundNumber = kHardCourt;
    bool inputEnable = false;

    void Show();
    void hide();
    void SetButtonEnable(int enable);
    void SetChoosed();
    void SaveParameter();

    void onUpdate() override;

private:
    void chooseCourt(int tournament);
    void chooseLength(int games);
    void play();
};

}  // namespace tennis
