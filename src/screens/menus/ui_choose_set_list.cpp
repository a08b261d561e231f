/*
 * Builds one card per tournament from the stored locks, wins and choice, and turns a tap on an
 * open card into entry to that tournament. onCardsTouched notes the card under the finger, and
 * onCardsTapped saves it, moves the mark and starts BeginMatch. That routine presses btNext on
 * UI_ChooseSet, so entry takes the same path as the button. Card index and tournament number are
 * the same throughout.
 */
#include "screens/menus/ui_choose_set_list.h"

#include <algorithm>

#include "core/game_data.h"
#include "engine/base/asset_cache.h"
#include "match/flow/game_rule.h"
#include "platform/android/android_kelvo_interact.h"
#include "screens/menus/menu_input.h"
#include "screens/menus/ui_choose_set.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/gui_texture.h"
#include "ui_toolkit/ui_hide_switcher.h"

namespace tennis {
namespace {

// Time for the moved mark to be seen before the list is hidden.
constexpr float kMarkerShownSeconds = 0.5f;

// Zero or less means open. The locks have to be read first with readWorldTourLock.
bool isLocked(int tournament) {
    return GameData::worldTourLock[tournament] > 0;
}

}  // namespace

void UI_ChooseSetItem::SetButtonLock(bool isLock) {
    objectBtChoose->require<GUITexture>().m_Color = isLock ? LockColor : unLockColor;
    objectLock->require<GUITexture>().setEnabled(isLock);
}

void UI_ChooseSetItem::Choosed(bool chosen) {
    textureChoosed->require<GUITexture>().setEnabled(chosen);
}

UI_ChooseSetList::UI_ChooseSetList()
    : Carousel({.showNumber = showNumber,
                .xSpace = 0.25f,
                .runSlow = 0.6f,
                .dragsByScreenWidth = true,
                .throwBase = 0.7f,
                .lastCardSlot = 2,
                .arrowAlwaysGlides = false}) {}

void UI_ChooseSetList::Show() {
    CreateSetItem();
    Init();
}

void UI_ChooseSetList::CreateSetItem() {
    // Both reads come first, because isLocked and the cards below use the arrays they fill.
    GameData::readWorldTourLock();
    GameData::readWorldTourWinChampion();
    // Quick play keeps its court under the same key, and that may be a tournament that is not open yet.
    if (isLocked(GameData::readWorldTourMode())) GameData::saveWorldTourMode(0);
    for (int tournament = 0; tournament < setNumber; ++tournament) {
        addTournamentCard(tournament);
    }
    ShowChoosed(GameData::readWorldTourMode());
}

void UI_ChooseSetList::addTournamentCard(int tournament) {
    Object& card = addCard(setItemTemp);
    card.require<UIHideSwitcher>().renderCamera = setCam;
    auto& item = card.require<UI_ChooseSetItem>();
    item.btChoose->renderCamera = setCam;
    item.textureGround->m_texture = ground[tournament];
    item.prizeCost->m_Text = "Cost: " + GameRule::GetCoinString(GameRule::WorldTourBuyIn[tournament]);
    const bool isWon = GameData::worldTourHasWinChampion[tournament] != kOff;
    // WorldTourMode serves as an index here: 0 is the Grand Slam cup, 1 that of a 1000 event.
    item.textureLeftTopCup->m_texture = (isWon ? winCup : cup)[GameRule::WorldTourMode[tournament]];
    item.SetButtonLock(isLocked(tournament));
    item.gameName_Top->m_Text = GameRule::WorldTourNameFirstPart[tournament];
    item.gameName_Down->m_Text = GameRule::WorldTourNameSecondPart[tournament];
    setItemList.emplace_back(item);
}

void UI_ChooseSetList::Init() {
    const int stored = GameData::readWorldTourMode();
    // Starts the row at the stored tournament where it can. Stored 3 starts at card 0, since cards
    // 0 to 3 already include it; near the end the start is capped at setNumber - 4, so that four
    // cards are left to fill the view.
    layOutCards(stored < showNumber ? 0 : std::min(stored, setNumber - showNumber));
}

void UI_ChooseSetList::DestroySetItem() {
    destroyCards();
    setItemList.clear();
    releaseUnusedAssets();
}

void UI_ChooseSetList::ShowChoosed(int tournament) {
    for (int card = 0; card < cardCount(); ++card) {
        setItemList[card]->Choosed(card == tournament);
    }
}

void UI_ChooseSetList::setCardButtonsEnabled(int card, bool enabled) {
    setButtonsEnabled(enabled, {setItemList[card]->btChoose});
}

void UI_ChooseSetList::onCardsTouched() {
    chooseWorldTourNumber = GlobalDefine::NOT;
    for (int card = 0; card < cardCount(); ++card) {
        MyButton& button = *setItemList[card]->btChoose;
        button.isClicked = false;
        // A locked or out-of-view card is not noted. The note alone is enough for onCardsTapped,
        // even if no click is reported there.
        if (isInView(card) && !isLocked(card) && button.isTouchEnter) chooseWorldTourNumber = card;
    }
}

void UI_ChooseSetList::onCardsTapped() {
    for (int card = 0; card < cardCount(); ++card) {
        if (!setItemList[card]->btChoose->takeClick()) continue;
        if (isLocked(card)) {
            AndroidKelvoInteract::showUnlockSets();
        } else {
            chooseWorldTourNumber = card;
        }
    }
    if (chooseWorldTourNumber == GlobalDefine::NOT) return;
    // Must be saved before BeginMatch ends, because enterTournament reads the tournament from
    // GameData.
    GameData::saveWorldTourMode(chooseWorldTourNumber);
    GameData::saveNumberOfCourt(GameRule::WorldTourGroud[chooseWorldTourNumber]);
    ShowChoosed(chooseWorldTourNumber);
    startRoutine(BeginMatch(kMarkerShownSeconds));
}

Routine UI_ChooseSetList::BeginMatch(float waitTime) {
    co_await GameSeconds{waitTime};
    // UI_ChooseSet takes this as a click in its onUpdate, provided its input is still on.
    UI_ChooseSet::instance->btNext->isClicked = true;
}

}  // namespace tennis
