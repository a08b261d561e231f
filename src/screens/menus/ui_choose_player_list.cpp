/*
 * Fills a ring of cards with the characters of one sex and keeps track of the marked one. Show
 * shuffles AI_rand first, because the cards are then filled through it, and showCharacters can
 * swap the sex later without new cards or a new order. The carousel's touch and tap hooks move the
 * mark, which markedCharacter turns back into a character.
 */
#include "screens/menus/ui_choose_player_list.h"

#include "core/game_data.h"
#include "match/players/ai_player_info.h"
#include "screens/menus/menu_input.h"
#include "screens/menus/ring_order.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {

void UI_ChoosePlayerItem::Choosed(bool chosen) {
    textureChoosed->setEnabled(chosen);
}

bool ChoosePlayerItem::needsWaking() const {
    return !player->m_texture;
}

UI_ChoosePlayerList::UI_ChoosePlayerList()
    : Carousel({.showNumber = showNumber, .xSpace = 0.25f, .runSlow = 0.6f, .throwBase = 0.3f, .wrapDistance = 5.1f}) {}

void UI_ChoosePlayerList::Show() {
    RandAI();
    CreateSetItem();
    Init();
}

void UI_ChoosePlayerList::RandAI() {
    auto everyone = ascending<PLAYERNUMBER>();
    dealRingOrder(everyone, AI_rand);
}

// Appends without clearing, so a second Show needs a Hide before it, or the card index would run
// past the end of AI_rand.
void UI_ChoosePlayerList::CreateSetItem() {
    for (int index = 0; index < setNumber; ++index) {
        Object& card = addCard(setItemTemp);
        auto& visibility = card.require<ChoosePlayerItem>();
        visibility.renderCamera = setCam;
        visibility.textureIndex = index;
        setItemList.emplace_back(card.require<UI_ChoosePlayerItem>())->btChoose->renderCamera = setCam;
    }
    showCharacters(GameData::readSex());
}

void UI_ChoosePlayerList::DestroySetItem() {
    destroyCards();
    setItemList.clear();
}

void UI_ChoosePlayerList::showCharacters(Sex sex) {
    const bool male = sex == Sex::Male;
    for (std::size_t card = 0; card < setItemList.size(); ++card) {
        // AI_rand[card] is the character: if AI_rand[0] is 5, card 0 shows picture and name 5, and
        // markedCharacter returns 5 while card 0 is marked.
        setItemList[card]->AIPhoto->m_texture = (male ? manTexture : girlTexture)[AI_rand[card]];
        setItemList[card]->playerName->m_Text = AIPlayerInfo::nameOf(male, AI_rand[card]);
    }
    InitPos();
}

void UI_ChoosePlayerList::InitPos() {
    choosePlayerNumber = 0;
    ShowChoosed(choosePlayerNumber);
    layOutCards();
}

void UI_ChoosePlayerList::ShowChoosed(int card) {
    for (int index = 0; index < cardCount(); ++index) {
        setItemList[index]->Choosed(index == card);
    }
}

int UI_ChoosePlayerList::markedCharacter() const {
    return AI_rand[choosePlayerNumber >= 0 ? choosePlayerNumber : currentLeftNumber - 1];
}

void UI_ChoosePlayerList::setCardButtonsEnabled(int card, bool enabled) {
    setButtonsEnabled(enabled, {setItemList[card]->btChoose});
}

void UI_ChoosePlayerList::onCardsTouched() {
    for (const auto& item : setItemList) {
        item->btChoose->isClicked = false;
    }
}

void UI_ChoosePlayerList::onCardsTapped() {
    for (int card = 0; card < cardCount(); ++card) {
        // There is no break, so with two clicks pending the higher card wins and neither click is
        // left over. With no click the old mark stays.
        if (setItemList[card]->btChoose->takeClick()) choosePlayerNumber = card;
    }
    if (choosePlayerNumber >= 0) ShowChoosed(choosePlayerNumber);
}

}  // namespace tennis
