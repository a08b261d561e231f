#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "match/flow/tour_draw.h"
#include "screens/menus/balance_screen.h"

namespace tennis {

class GUITexture;
class MyButton;
class UI_BuyCoin_Creator;
class UI_CancelWorldTour;
class UI_Control;
class UI_ProcessShow;
class UI_WorldTour;

// The screen before every tour match: the opponent, the stage or the entry fee, the prize and the bracket.
class UI_TourInfo : public BalanceScreen<UI_TourInfo, Component> {
public:
    static inline auto& playerVsAI = TourDraw::playerVsAI;
    static inline bool hasSaveCapicity = false;
    static inline Rect capacityNormalSize;  // an ability bar of value 100, in pixels
    static inline bool inputKeyEnable = true;

    Handle<GUIText> tournamentName, AIname, rank, coin, difficulty, prize, costCoin;
    Handle<GUITexture> textureCapBackhand, textureCapForehand, textureCapSpeed, textureCapServeice;
    Handle<GUITexture> guiCup, guiPlayButton;
    std::array<TexturePtr, 2> cupNoWin;    // Grand Slam, 1000 event
    std::array<TexturePtr, 2> playButton;  // nothing saved, something to go on with
    Handle<Object> objectMoneyTexture, objectAI, oParent;
    Handle<MyButton> btBack, btPlay, btBuyCoin;
    Handle<UI_Control> uiCtrl;
    Handle<UI_WorldTour> uiWorldTour;
    Handle<UI_ProcessShow> uiProcessShow;
    Handle<UI_CancelWorldTour> uiCancelWorldTour;
    Handle<UI_BuyCoin_Creator> uibuyCoin;

    void Show();
    void Hide();
    void SetButtonEnable(int enable);
    void GetAIToMatch();
    void SaveCurrentMatchInfo();
    void AddScoresAndCoins();

    void onUpdate() override;
    void onApplicationPause(bool paused) override;

private:
    GUIText& balanceLabel() const override { return *coin; }
    void showTournament();
    void showStage();
    void showOpponent();
    void leave();
    void openCoinScreen();
    void play();
    void payAndEnter();
};

}  // namespace tennis
