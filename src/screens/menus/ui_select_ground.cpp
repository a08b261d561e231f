/*
 * Lets the player pick a court and a match length for quick play, then starts the match. Each
 * Show() resets the choice to the hard court and length 1. The length goes straight into GameRule
 * when picked, but the court stays in groundNumber until play() saves it. Back and store hide this
 * screen before opening another.
 */
#include "screens/menus/ui_select_ground.h"

#include "ads/placement/keep_single.h"
#include "core/game_data.h"
#include "engine/base/asset_cache.h"
#include "match/flow/game_control.h"
#include "match/flow/game_rule.h"
#include "screens/menus/menu_input.h"
#include "screens/menus/ui_control.h"
#include "screens/menus/ui_game_loading.h"
#include "screens/menus/ui_quick_play.h"
#include "screens/menus/worn_items.h"
#include "screens/store/ui_store_creator.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {

void UI_SelectGround::Show() {
    chooseCourt(kHardCourt);
    object().setTreeActive(true);
    SetButtonEnable(1);
    chooseLength(1);
}

void UI_SelectGround::hide() {
    SetButtonEnable(0);
    object().setTreeActive(false);
}

void UI_SelectGround::SetButtonEnable(int enable) {
    inputEnable = enable == 1;
    setButtonsEnabled(inputEnable, {btBack, btStore, btPlay, btGround1, btGround2, btGround3});
}

void UI_SelectGround::onUpdate() {
    // Covers the length buttons too, which SetButtonEnable() does not pass on to
    // setButtonsEnabled().
    if (!inputEnable) return;
    if (takeBack(*btBack)) {
        hide();
        return uiQuickPlay->Show();
    }
    if (btStore->takeClick()) {
        hide();
        return uiStoreCreator->Show(UI_Store_Creator::WhichCall::QUICKPLAY_SELECT_GROUND);
    }
    if (btPlay->takeClick()) return play();
    if (btGround1->takeClick()) chooseCourt(kHardCourt);
    if (btGround2->takeClick()) chooseCourt(kGrassCourt);
    if (btGround3->takeClick()) chooseCourt(kClayCourt);
    if (btGame1->takeClick()) chooseLength(1);
    if (btGame2->takeClick()) chooseLength(3);
    if (btGame3->takeClick()) chooseLength(5);
}

void UI_SelectGround::chooseCourt(int tournament) {
    groundNumber = tournament;
    SetChoosed();
}

void UI_SelectGround::SetChoosed() {
    Handle<Object> picture;
    switch (groundNumber) {
        case kHardCourt: picture = objectGroundHard; break;
        case kGrassCourt: picture = objectGroundGrass; break;
        case kClayCourt: picture = objectGroundRed; break;
        // A number that matches no court leaves the marker where it was.
        default: return;
    }
    // Only x and y come from the picture. The marker keeps its own depth, so its layering does not
    // change.
    objectChoose->setPosition({Vec2(picture->position()), objectChoose->position().z});
}

void UI_SelectGround::chooseLength(int games) {
    GameRule::quickPlayerSetNumber = games;
    // The comparison serves as an index, 0 for not chosen and 1 for chosen. A length of 3 picks
    // textures 0, 1 and 0.
    guiGame1->m_texture = texturesGame1[games == 1];
    guiGame2->m_texture = texturesGame2[games == 3];
    guiGame3->m_texture = texturesGame3[games == 5];
}

void UI_SelectGround::SaveParameter() {
    // The court is stored as a tournament number, in the same setting that holds the world tour
    // mode.
    GameData::saveWorldTourMode(groundNumber);
}

// Everything the match depends on is stored before the load begins. The load call is the same for
// all three courts, so the choice has to be saved first. The loading screen replaces this one
// before assets are released.
void UI_SelectGround::play() {
    GameRule::SaveGameMode(GameRule::QUICK_PLAYER);
    applyWornItems();
    SaveParameter();
    hide();
    uiCtrl->uiGameLoading->Show();
    releaseUnusedAssets();
    KeepSingle::isMatchOnItsWay = true;
    GameControl::LoadCurrentApplication(NextScene::LoadScene::hardcourt);
}

}  // namespace tennis
