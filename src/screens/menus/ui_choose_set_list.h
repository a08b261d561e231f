/*
 * Declares the tournament cards and the carousel that holds them. A card's index in setItemList is
 * its tournament number, which also indexes ground and the tables in GameData and GameRule, so the
 * order of one cannot change without the others. The carousel's hooks pick the card, and
 * BeginMatch carries the choice on to UI_ChooseSet.
 */
#pragma once

#include <array>
#include <vector>

#include "core/global_define.h"
#include "engine/render/texture.h"
#include "screens/menus/carousel.h"

namespace tennis {

class GUIText;
class GUITexture;
class MyButton;

class UI_ChooseSetItem : public Component {
public:
    Handle<GUITexture> textureLeftTopCup, textureGround;
    Handle<GUIText> gameName_Top, gameName_Down, prizeCost;
    Handle<Object> textureChoosed, objectLock;
    Handle<Object> objectBtChoose;  // tints the whole card
    Handle<MyButton> btChoose;
    Color LockColor = rgb(0x000000, 64 / 255.0f);
    Color unLockColor{0};

    void SetButtonLock(bool isLock);
    void Choosed(bool chosen);
};

// The tournaments' cards. A tap on an open one enters it.
class UI_ChooseSetList : public Carousel {
public:
    static constexpr int SETNUMBER = GlobalDefine::worldTourNumber;
    static constexpr int setNumber = SETNUMBER;
    static constexpr int showNumber = 4;

    Template setItemTemp;
    std::vector<Handle<UI_ChooseSetItem>> setItemList;
    std::array<TexturePtr, SETNUMBER> ground;
    std::array<TexturePtr, 2> cup, winCup;  // Grand Slam, 1000 event
    // Stays NOT until a touch or tap finds an open card; onCardsTouched resets it.
    int chooseWorldTourNumber = GlobalDefine::NOT;

    UI_ChooseSetList();

    void Show();
    void Hide() { DestroySetItem(); }
    void CreateSetItem();
    void Init();
    void DestroySetItem();
    // Sets only the carousel's flag; the card buttons go through setCardButtonsEnabled.
    void SetButtonEnable(int enable) { inputEnable = enable == 1; }
    void ShowChoosed(int tournament);
    Routine BeginMatch(float waitTime);

    void onLateUpdate() override { step(); }

private:
    void addTournamentCard(int tournament);
    void setCardButtonsEnabled(int card, bool enabled) override;
    void onCardsTouched() override;
    void onCardsTapped() override;
};

}  // namespace tennis
