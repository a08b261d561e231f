#pragma once

#include <array>
#include <vector>

#include "core/global_define.h"
#include "screens/menus/carousel.h"
#include "screens/menus/carousel_card.h"

namespace tennis {

class GUIText;

class SelectPlayerItem : public CarouselCard {
public:
    Handle<GUITexture> playerPicture;
    Handle<GUIText> playerName;
    int textureIndex = 0;  // the character
    bool isBoy = true;

    SelectPlayerItem() : CarouselCard(0, 1) {}
};

// The ring of possible opponents, in a random order. The one in view is the one chosen.
class SelectPlayerItemList : public Carousel {
public:
    static constexpr int AINumber = GlobalDefine::AI_NUMBER - 1;
    static constexpr int showNumber = 1;
    static constexpr float runQuick = 3;  // every throw, however fast the swipe

    static inline std::array<int, AINumber> AI_rand{};  // the character on each card

    Template currentItem;
    std::vector<Handle<SelectPlayerItem>> playerItemList;
    Handle<GUITexture> youTexture;

    SelectPlayerItemList();

    void Show();
    void Hide();
    void DestroyPlayerItem();
    void SetButtonEnable(int enable) { inputEnable = enable == 1; }
    void RandAI();
    void InitPos() { layOutCards(); }
    void Init();
    void InitCurrentTexture();
    int characterInView() const;

    void onUpdate() override { step(); }
};

}  // namespace tennis
