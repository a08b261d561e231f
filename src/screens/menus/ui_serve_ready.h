#pragma once

#include "engine/scene/component.h"

namespace tennis {

class CoinRotate;
class GUIText;
class GUITexture;
class MyButton;
class UI_Control;
class UI_TourInfo;

// The two players of a tour match face to face, and the toss for the first serve.
class UI_ServeReady : public Component {
public:
    Handle<UI_Control> uiCtrl;
    Handle<UI_TourInfo> uiTourInfo;
    Handle<CoinRotate> coinRotate;
    Handle<MyButton> btReady, btBack;
    Handle<GUITexture> TextureAI, TexturePlayer;
    Handle<GUIText> playerName;  // the opponent's
    Handle<Object> coin, objectServe;

    void Show();
    void Hide();
    void SetButtonEnable(int enable);
    void SaveCurrentMatchInfo();

    void onUpdate() override;
    void onApplicationPause(bool paused) override;
};

}  // namespace tennis
