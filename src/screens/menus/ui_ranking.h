#pragma once

#include <array>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "screens/menus/drag_list.h"

namespace tennis {

class GUIText;
class GUITexture;
class MyButton;
class UI_Set_Creator;

class RankingItem : public Component {
public:
    Handle<GUITexture> backGround, upDown, portrait;
    Handle<GUIText> Ranking, name, scores;
    Handle<Object> backgroundPlayer, backgroundAI;

    void ShowPlayer() { showBackground(true); }
    void ShowAI() { showBackground(false); }

    void onStart() override;

private:
    void showBackground(bool isPlayer);
};

// The world ranking. Its rows scroll freely between the first and the last.
class UI_Ranking : public DragList {
public:
    enum class runObject { MOVE_TOP, MOVE_DOWN, NULL_ };

    static constexpr float Dy = 0.1293f;                        // between rows
    static constexpr Vec3 firstScoresPosition{0, 0.0253f, 15};  // the first row, scrolled to the top
    static constexpr Vec3 endScoresPosition{0, -0.843f, 15};    // the last row, scrolled to the end
    static inline runObject currentRunObject = runObject::NULL_;

    Handle<UI_Set_Creator> uiChooseSet;
    Handle<MyButton> btBack;
    Handle<Camera>& rankingCam = setCam;
    Template rankingItem;
    std::vector<Handle<RankingItem>> rankingItemList;
    Handle<Object> objectRankingItemList;
    std::array<TexturePtr, 3> upDownTexture;  // rose, stayed, fell

    UI_Ranking();

    void Show();
    void Hide();
    void SetButtonEnable(int enable);
    void CreateRankingItem();
    void DestroyRankingItem();
    void moveAll(float dx, float dy, float dz);
    void SetGrid() override;

    void onStart() override;
    void onUpdate() override;

private:
    void drag(Vec2 pixels) override;
    void endTouch() override;
    float throwSpeed(float screensPerSecond) const override;
    bool coast(float step) override;

    void addRow(std::size_t place);
    bool scrollWithin(float slack, float step);
    void stepGlide();
    // How far the rows are scrolled past either end; negative inside.
    float pastTop() const;
    float pastEnd() const;
};

}  // namespace tennis
