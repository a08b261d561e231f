/*
 * Runs the tournament list screen: it reads the buttons each frame while input is on and turns a
 * pick into the stored state that a tour match starts from. Show needs to come first, as it hands
 * over the screens that the buttons lead to. The chosen tournament travels through GameData: the
 * list saves it, then presses btNext, and enterTournament reads it back to set mode, prizes, court
 * and ranking.
 */
#include "screens/menus/ui_choose_set.h"

#include "core/game_data.h"
#include "match/flow/game_rule.h"
#include "screens/menus/menu_input.h"
#include "screens/menus/screen_creator.h"
#include "screens/menus/ui_buy_coin_creator.h"
#include "screens/menus/ui_choose_set_list.h"
#include "screens/menus/ui_control.h"
#include "screens/menus/ui_main_menu.h"
#include "screens/menus/ui_ranking.h"
#include "screens/menus/ui_tour_info.h"
#include "screens/menus/ui_world_tour.h"
#include "screens/store/ui_store_creator.h"

namespace tennis {
namespace {

// The shares add up to the whole prize for 1, 1, 2, 4 and 8 players. A prize of 48000 gives 16000,
// 8000, 4000, 2000 and 1000; uneven amounts round down.
void share1000Prize(int prize) {
    GameRule::coinWTChampionPlace = prize / 3;
    GameRule::coinWTSecondPlace = prize / 6;
    GameRule::coinWTFourPlace = prize / 12;
    GameRule::coinWTEightPlace = prize / 24;
    GameRule::coinWTSixteenPlace = prize / 48;
}

// Here the places hold 1, 1, 2, 4, 8 and 16 players. A prize of 25600 gives 6400, 3200, 1600, 800,
// 600 and 300, which uses it up.
void shareGrandSlamPrize(int prize) {
    GameRule::coinGSChampionPlace = prize / 4;
    GameRule::coinGSSecondPlace = prize / 8;
    GameRule::coinGSFourPlace = prize / 16;
    GameRule::coinGSEightPlace = prize / 32;
    // Multiplying before dividing loses less to rounding: for 100, 3 * 100 / 128 is 2, while 100 /
    // 128 * 3 would be 0.
    GameRule::coinGSSixteenPlace = 3 * prize / 128;
    GameRule::coinGSThirtyTwoPlace = 3 * prize / 256;
}

}  // namespace

void UI_ChooseSet::Show(Handle<UI_WorldTour> worldTour, Handle<UI_Ranking> ranking,
                        Handle<UI_Store_Creator> storeCreator, Handle<UI_BuyCoin_Creator> buyCoin) {
    uiWorldTour = worldTour;
    uiRanking = ranking;
    uiStoreCreator = storeCreator;
    uiBuyCoin = buyCoin;
    object().setTreeActive(true);
    chooseSetList->Show();
    SetButtonEnable(1);
    // Has to follow SetButtonEnable, which switches the video button on.
    hideVideoUnlessOffered();
}

void UI_ChooseSet::Hide() {
    SetButtonEnable(0);
    chooseSetList->Hide();
    dismissScreen(object());
}

void UI_ChooseSet::SetButtonEnable(int enable) {
    inputEnable = enable == 1;
    chooseSetList->SetButtonEnable(enable);
    setButtonsEnabled(inputEnable, {btBack, btLeft, btNext, btRight, btStore, btBuyCoin});
    setVideoEnabled(inputEnable);
    if (inputEnable) addCoins();
}

void UI_ChooseSet::onUpdate() {
    updateBalance();
    if (inputEnable) readButtons();
}

// One chain, so at most one button acts per call; several of them hide this screen.
void UI_ChooseSet::readButtons() {
    if (btBuyCoin->takeClick()) {
        Hide();
        uiBuyCoin->Show(UI_buyCoin::WhichCall::UI_WORLD_TOUR_SET_CHOOSE);
    } else if (takeBack(*btBack)) {
        goBack();
    } else if (btRank->takeClick()) {
        Hide();
        uiRanking->Show();
    } else if (btLeft->takeClick()) {
        chooseSetList->ClickedNextTexture(Carousel::runObject::MOVE_RIGHT);
    } else if (btNext->takeClick()) {
        enterTournament();
    } else if (btRight->takeClick()) {
        chooseSetList->ClickedNextTexture(Carousel::runObject::MOVE_LEFT);
    } else if (btStore->takeClick()) {
        Hide();
        uiStoreCreator->Show(UI_Store_Creator::WhichCall::WORLDTOUR);
    }
}

void UI_ChooseSet::goBack() {
    Hide();
    if (GameData::readHasChoosePlayer()) {
        uiWorldTour->uiCtrl->uiMainMenu->show();
    } else {
        uiWorldTour->Show();
    }
}

void UI_ChooseSet::enterTournament() {
    // Every entry starts at the first round; a saved draw brings its own round back.
    GameRule::WT1000CurrentMatch = 1;
    GameRule::GSCurrentMatch = 0;

    const int tournament = GameData::readWorldTourMode();
    const bool is1000 = GameRule::WorldTourMode[tournament];
    GameRule::SaveGameMode(is1000 ? GameRule::WT_1000 : GameRule::GRAND_SLIM);
    (is1000 ? share1000Prize : shareGrandSlamPrize)(GameRule::WorldTourSumCoin[tournament]);
    GameData::saveWorldTourMode(tournament);
    GameData::saveNumberOfCourt(GameRule::WorldTourGroud[tournament]);

    GameData::ScoresSystemRanking();
    GameRule::playerBeforeMatchRanking = GameData::scoresRanking[GameData::readChooseWhichPlayer()];
    // The two start equal, so entering a tournament counts as no change of rank.
    GameRule::playerAfterMatchRanking = GameRule::playerBeforeMatchRanking;

    uiWorldTour->uiTourInfo->Show();
    Hide();
}

}  // namespace tennis
