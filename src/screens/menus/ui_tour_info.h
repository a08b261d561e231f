#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace tennis {

class GUIText;
class GUITexture;
class MyButton;
class UI_BuyCoin_Creator;
class UI_CancelWorldTour;
class UI_Control;
class UI_ProcessShow;
class UI_WorldTour;

// The screen before every tour match: the opponent, the stage or the entry fee, the prize and the bracket.
class UI_TourInfo : public Component {
public:
    static inline bool hasSaveCapicity = false;
    static inline Rect capacityNormalSize;  // an ability bar of value 100, in pixels
    static inline bool inputKeyEnable = true;
    static inline bool coinChange = false;

    Handle<GUIText> AIname, rank, coin, difficulty, prize, costCoin;
    Handle<GUITexture> textureCapBackhand, textureCapForehand, textureCapSpeed, textureCapServeice;
    Handle<GUITexture> guiCup, guiPlayButton, guiMovie;
    std::array<TexturePtr, 2> cupNoWin;       // Grand Slam, 1000 event
    std::array<TexturePtr, 2> playButton;     // nothing saved, something to go on with
    std::array<TexturePtr, 2> MovieTextures;  // a video is ready, none is
    Handle<Object> objectMoneyTexture, objectAI, ObjectButton, oParent;
    Handle<MyButton> btBack, btPlay, btBuyCoin, btMovie;
    Handle<UI_Control> uiCtrl;
    Handle<UI_WorldTour> uiWorldTour;
    Handle<UI_ProcessShow> uiProcessShow;
    Handle<UI_CancelWorldTour> uiCancelWorldTour;
    Handle<UI_BuyCoin_Creator> uibuyCoin;
    float TimeUpdate = 1;  // real seconds between two looks at the host's video
    float LastUpdateTime = 0;

    void Show();
    void Hide();
    void SetButtonEnable(int enable);
    void GetAIToMatch();
    void SaveCurrentMatchInfo();
    void AddScoresAndCoins();
    void addCoins();
    void UpdateMovieState();

    void onUpdate() override;
    void onApplicationPause(bool paused) override;
    bool onMessage(std::string_view message, std::string_view text) override;
};

}  // namespace tennis
