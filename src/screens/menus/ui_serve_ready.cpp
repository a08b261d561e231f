/*
 * Shows the two players of a tour match and starts the coin toss. Show() reads the stored sex,
 * opponent and player, so these must be stored before it is called. From there the ready button
 * starts the coin, while the back button or key stores the coming match and returns to the tour
 * info screen.
 */
#include "screens/menus/ui_serve_ready.h"

#include "core/game_data.h"
#include "core/store.h"
#include "engine/scene/object.h"
#include "match/players/ai_player_info.h"
#include "platform/android/android_kelvo_interact.h"
#include "screens/menus/coin_rotate.h"
#include "screens/menus/draw_rules.h"
#include "screens/menus/menu_input.h"
#include "screens/menus/ui_tour_info.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {

void UI_ServeReady::Show() {
    btReady->show();
    SetButtonEnable(1);
    object().setTreeActive(true);
    // Follows the activation of the whole tree, which therefore cannot switch this object on
    // again.
    objectServe->setActive(false);
    coin->setEulerAngles(coinRotate->edgeOn);
    // Until the first serve the entry and the round are paid for, and a kill must not take them away.
    draw_rules::keepComingMatch();

    const Sex sex = GameData::readSex();
    const int opponent = GameData::readCurrentAINumber();
    TextureAI->m_texture = loadTexture(Store::portraitPath(sex, opponent));
    playerName->m_Text = AIPlayerInfo::nameOf(sex == Sex::Male, opponent);
    TexturePlayer->m_texture = loadTexture(Store::portraitPath(sex, GameData::readChooseWhichPlayer()));
    AndroidKelvoInteract::showFeatureView(AndroidKelvoInteract::FeatureViewPosType::Bottom_Left);
}

void UI_ServeReady::Hide() {
    AndroidKelvoInteract::hideFeatureView();
    coinRotate->Stop();
    btReady->hide();
    SetButtonEnable(0);
    object().setTreeActive(false);
}

void UI_ServeReady::SetButtonEnable(int enable) {
    setButtonsEnabled(enable == 1, {btReady});
}

void UI_ServeReady::SaveCurrentMatchInfo() {
    draw_rules::saveComingMatch();
    draw_rules::storeDraw();  // also over a match in progress, whose state stays
}

void UI_ServeReady::onUpdate() {
    if (btReady->takeClick()) {
        // The button goes dead first, so a second click cannot start the toss again while the coin
        // turns.
        SetButtonEnable(0);
        coinRotate->LetCoinRotate();
    }
    if (takeBack(*btBack)) {
        // Has to come before uiTourInfo->Show(), which tries to restore the saved match.
        SaveCurrentMatchInfo();
        uiTourInfo->Show();
        Hide();
    }
}

// The flag is ignored, so a call with either value stores the match.
void UI_ServeReady::onApplicationPause(bool /*paused*/) {
    SaveCurrentMatchInfo();
    GameData::Save();
}

}  // namespace tennis
