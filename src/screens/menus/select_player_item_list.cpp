/*
 * Fills a ring of cards with the player's possible opponents and tells which one is in view. Show
 * shuffles the characters into AI_rand and adds one card for each in that order, so a card's index
 * also finds its character. Hide has to run between two calls of Show, because cards are appended.
 */
#include "screens/menus/select_player_item_list.h"

#include "core/game_data.h"
#include "core/store.h"
#include "match/players/ai_player_info.h"
#include "screens/menus/ring_order.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {
namespace {

TexturePtr portraitOf(int character) {
    return loadTexture(Store::portraitPath(GameData::readSex(), character));
}

}  // namespace

SelectPlayerItemList::SelectPlayerItemList()
    : Carousel({.showNumber = showNumber,
                .xSpace = 1.2f,
                .runSlow = 1.6f,
                .dragGain = 1,
                .throwBase = runQuick,
                .throwPerSwipeSpeed = 0,
                .wrapDistance = 24.1f}) {}

void SelectPlayerItemList::Show() {
    RandAI();
    inputEnable = true;
    youTexture->m_texture = portraitOf(GameData::readChooseWhichPlayer());
    for (const int character : AI_rand) {
        auto& card = addCard(currentItem).require<SelectPlayerItem>();
        card.renderCamera = setCam;
        card.isBoy = GameData::readIsBoyPlaying();
        card.textureIndex = character;
        card.playerName->m_Text = AIPlayerInfo::nameOf(card.isBoy, character);
        playerItemList.emplace_back(card);
    }
    // Needs the finished list: it lays out the cards and then gives each its portrait.
    Init();
}

void SelectPlayerItemList::Hide() {
    inputEnable = false;
    DestroyPlayerItem();
}

void SelectPlayerItemList::DestroyPlayerItem() {
    destroyCards();
    playerItemList.clear();
}

void SelectPlayerItemList::RandAI() {
    auto others = ascending<GlobalDefine::AI_NUMBER>();
    // The last character takes the player's place, and the deal never reaches the last entry. With
    // five characters and player 1, the pool 0 1 2 3 4 becomes 0 4 2 3 4, of which the first four
    // are dealt.
    others.at(GameData::readChooseWhichPlayer()) = others.back();
    dealRingOrder(others, AI_rand);
}

void SelectPlayerItemList::Init() {
    InitPos();
    InitCurrentTexture();
}

void SelectPlayerItemList::InitCurrentTexture() {
    for (const auto& card : playerItemList) {
        card->playerPicture->m_texture = portraitOf(card->textureIndex);
    }
}

int SelectPlayerItemList::characterInView() const {
    // Until a throw ends, the left number is still that of the card from before the swipe.
    return AI_rand[beginAccRunTrigger ? nearestCard() : currentLeftNumber - 1];
}

}  // namespace tennis
