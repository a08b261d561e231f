/*
 * Declares the ring of character cards. A card's position and its character are separate numbers:
 * setItemList goes by position, manTexture and girlTexture by character, and AI_rand leads from
 * one to the other. onLateUpdate drives the carousel, which reports touches and taps through the
 * overridden hooks.
 */
#pragma once

#include <array>
#include <vector>

#include "core/dress.h"
#include "core/global_define.h"
#include "engine/render/texture.h"
#include "screens/menus/carousel.h"
#include "screens/menus/carousel_card.h"

namespace tennis {

class GUIText;
class MyButton;

class UI_ChoosePlayerItem : public Component {
public:
    Handle<GUIText> playerName;
    Handle<GUITexture> AIPhoto, textureChoosed;
    Handle<MyButton> btChoose;

    void Choosed(bool chosen);
};

class ChoosePlayerItem : public CarouselCard {
public:
    Handle<GUITexture> player;  // the portrait
    int textureIndex = 0;       // the card's place in the ring

    ChoosePlayerItem() : CarouselCard(-0.2f, 1.2f) {}

private:
    bool needsWaking() const override;
};

// The ring of all characters of one sex, in a random order. A tap marks one.
class UI_ChoosePlayerList : public Carousel {
public:
    static constexpr int PLAYERNUMBER = GlobalDefine::AI_NUMBER;
    static constexpr int setNumber = PLAYERNUMBER;
    static constexpr int showNumber = 4;

    // Holds each number from 0 to PLAYERNUMBER - 1 once after RandAI. It is static, so it outlasts
    // the cards that Hide destroys.
    static inline std::array<int, PLAYERNUMBER> AI_rand{};  // the character on each card
    // -1 stands for no mark, until the first InitPos sets it to 0.
    static inline int choosePlayerNumber = -1;              // the marked card

    Template setItemTemp;
    std::vector<Handle<UI_ChoosePlayerItem>> setItemList;
    std::array<TexturePtr, PLAYERNUMBER> manTexture, girlTexture;

    UI_ChoosePlayerList();

    void Show();
    void Hide() { DestroySetItem(); }
    void ShowMale() { showCharacters(Sex::Male); }
    void ShowFemale() { showCharacters(Sex::Female); }
    void ShowChoosed(int card);
    void RandAI();
    void CreateSetItem();
    void DestroySetItem();
    void InitPos();
    void Init() { InitPos(); }
    // The result is a character number, to be used with the picture arrays, not a position in
    // setItemList.
    int markedCharacter() const;

    void onLateUpdate() override { step(); }

private:
    void showCharacters(Sex sex);
    void setCardButtonsEnabled(int card, bool enabled) override;
    void onCardsTouched() override;
    void onCardsTapped() override;
};

}  // namespace tennis
