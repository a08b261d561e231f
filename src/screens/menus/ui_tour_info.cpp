/*
 * Prepares the next tour match and leads into it. Show() first restores or prepares the draw and
 * then fills the labels, the ability bars and the opponent's portrait from it. The play button
 * takes one of four ways, depending on the saved state and the round: resume a match, enter a
 * later round, go on with a saved draw, or pay the entry fee. The match data is shared with the
 * other screens through GameData, GameRule and draw_rules, so the order of saving, showing and
 * crediting matters.
 */
#include "screens/menus/ui_tour_info.h"

#include <string>
#include <utility>

#include <fmt/core.h>

#include "ads/placement/keep_single.h"
#include "core/game_data.h"
#include "core/store.h"
#include "engine/base/asset_cache.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "match/flow/game_control.h"
#include "match/flow/game_rule.h"
#include "match/players/ai_player_info.h"
#include "platform/android/android_kelvo_interact.h"
#include "screens/menus/draw_rules.h"
#include "screens/menus/menu_input.h"
#include "screens/menus/ui_buy_coin_creator.h"
#include "screens/menus/ui_control.h"
#include "screens/menus/ui_game_loading.h"
#include "screens/menus/ui_process_show.h"
#include "screens/menus/ui_serve_ready.h"
#include "screens/menus/ui_set_creator.h"
#include "screens/menus/ui_world_tour.h"
#include "screens/menus/worn_items.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {
namespace {

// By round.
constexpr std::array kStageNames{"First-Round", "Eighth-Final", "Quarter-Final", "Semi-Final", "Final"};

// Ties one bar of the screen to its two value tables. The member pointer lets showOpponent() fill
// all the bars in one loop.
struct Ability {
    Handle<GUITexture> UI_TourInfo::*bar;
    const AIPlayerInfo::Column& men;
    const AIPlayerInfo::Column& women;
};

constexpr std::array kAbilities{
    Ability{&UI_TourInfo::textureCapBackhand, AIPlayerInfo::AI_Man_Backhand, AIPlayerInfo::AI_Girl_Backhand},
    Ability{&UI_TourInfo::textureCapForehand, AIPlayerInfo::AI_Man_Forehand, AIPlayerInfo::AI_Girl_Forehand},
    Ability{&UI_TourInfo::textureCapSpeed, AIPlayerInfo::AI_Man_Speed, AIPlayerInfo::AI_Girl_Speed},
    Ability{&UI_TourInfo::textureCapServeice, AIPlayerInfo::AI_Man_Serveice, AIPlayerInfo::AI_Girl_Serveice},
};

// The state belongs to the tournament that is selected now, so it changes with the world tour
// mode.
int saveState() {
    return GameData::readWorldTourSaveState(GameData::readWorldTourMode());
}

}  // namespace

void UI_TourInfo::Show() {
    object().setTreeActive(true);
    if (oParent) oParent->setActive(true);
    SetButtonEnable(1);
    objectMoneyTexture->setActive(false);
    // Must run before the show functions, which read the round and the opponent from the draw.
    GetAIToMatch();
    // The full size is taken once, before showOpponent() first shrinks a bar. If it were taken
    // again, a 200 pixel bar at value 80 would become 160 and at the next visit 128. The flag is
    // static, so a second screen object would use the same size.
    if (!std::exchange(hasSaveCapicity, true)) capacityNormalSize = textureCapBackhand->m_PixelInset;

    showTournament();
    showStage();
    showOpponent();
    uiProcessShow->Show();
    hideVideoUnlessOffered();
}

void UI_TourInfo::showTournament() {
    const int tournament = GameData::readWorldTourMode();
    const bool isSlam = GameRule::currentGameMode == GameRule::GRAND_SLIM;
    tournamentName->m_Text = fmt::format("{} {}", GameRule::WorldTourNameFirstPart[tournament],
                                         GameRule::WorldTourNameSecondPart[tournament]);
    difficulty->m_Text = isSlam ? "Difficulty: 5 games" : "Difficulty: 4 games";
    guiCup->m_texture = cupNoWin[isSlam ? 0 : 1];
    prize->m_Text = "Prize: " + GameRule::GetCoinString(GameRule::WorldTourSumCoin[tournament]);
    // A coming match that is merely kept does not count as something to go on with, so it gets the
    // first picture.
    const bool playerSaved = saveState() != tour_save::kNothing && !draw_rules::isComingMatchKept();
    guiPlayButton->m_texture = playButton[playerSaved ? 1 : 0];
}

void UI_TourInfo::showStage() {
    const int round = draw_rules::isFirstRound() ? 0 : draw_rules::currentRound();
    // The fee appears only while nothing is saved in the first round; a saved first round reads
    // "State: First-Round" instead. A round outside the names leaves the label as it was.
    if (round == 0 && saveState() == tour_save::kNothing) {
        costCoin->m_Text =
            "Entry Fee: " + GameRule::GetCoinString(GameRule::WorldTourBuyIn[GameData::readWorldTourMode()]);
        objectMoneyTexture->setActive(true);
    } else if (round >= 0 && round < std::ssize(kStageNames)) {
        costCoin->m_Text = fmt::format("State: {}", kStageNames[round]);
    }
}

void UI_TourInfo::showOpponent() {
    // The opponent sits in the second seat of the first pairing.
    const int opponent = playerVsAI[0][1];
    GameData::saveCurrentAIDressNumber(opponent);
    const bool male = GameData::readIsBoyPlaying();
    rank->m_Text = fmt::format("Rank: {}", GameData::scoresRanking[opponent]);
    AIname->m_Text = fmt::format("Name: {}", AIPlayerInfo::nameOf(male, opponent));
    for (const auto& [bar, men, women] : kAbilities) {
        // The values are percentages of the full width: 75 makes a 200 pixel bar 150 wide.
        const auto value = static_cast<float>((male ? men : women)[opponent]);
        (this->*bar)->m_PixelInset.width = capacityNormalSize.width * value / 100;
    }
    objectAI->require<GUITexture>().m_texture = loadTexture(Store::portraitPath(GameData::readSex(), opponent));
}

void UI_TourInfo::Hide() {
    SetButtonEnable(0);
    object().setTreeActive(false);
}

void UI_TourInfo::SetButtonEnable(int enable) {
    // The flag is needed beside the buttons because the back key does not pass through any of
    // them.
    inputKeyEnable = enable == 1;
    setButtonsEnabled(inputKeyEnable, {btBack, btPlay, btBuyCoin});
    setVideoEnabled(inputKeyEnable);
    if (inputKeyEnable) addCoins();
}

void UI_TourInfo::GetAIToMatch() {
    GameRule::playerAfterMatchRanking = GameData::scoresRanking[GameData::readChooseWhichPlayer()];
    // A new round is prepared only if no saved one could be restored.
    if (!draw_rules::restoreSaved()) draw_rules::prepareRound();
}

void UI_TourInfo::SaveCurrentMatchInfo() {
    // Any other saved state, such as a match in progress, must not be overwritten by the coming
    // match.
    if (saveState() == tour_save::kNothing || draw_rules::isComingMatchKept()) draw_rules::saveComingMatch();
}

void UI_TourInfo::AddScoresAndCoins() {
    draw_rules::creditEntrants();
    GameData::saveAICurrentScores();
    // Read again after the crediting, since GetAIToMatch() took the score from before it.
    GameRule::playerAfterMatchRanking = GameData::scoresRanking[GameData::readChooseWhichPlayer()];
}

void UI_TourInfo::onUpdate() {
    updateBalance();

    if (btBuyCoin->takeClick()) {
        openCoinScreen();
    } else if (btBack->takeClick() || (inputKeyEnable && takeBackKey())) {
        leave();
        uiWorldTour->uiChooseSet->Show();
    } else if (btPlay->takeClick()) {
        play();
    }
}

// An unpaid first round is drawn anew next time; any later round has to come back as it is.
void UI_TourInfo::leave() {
    if (draw_rules::isPastFirstRound()) SaveCurrentMatchInfo();
    Hide();
}

void UI_TourInfo::openCoinScreen() {
    leave();
    uibuyCoin->Show(UI_buyCoin::WhichCall::UI_TOUR_INFO);
}

void UI_TourInfo::play() {
    // Done before the ways part, so that a resumed match gets the bonuses too.
    applyWornItems();
    const int state = saveState();
    // Tested before the round, so a stopped match of a later round goes straight to loading,
    // without a toss or new points.
    if (state == tour_save::kMatch) {
        KeepSingle::isMatchOnItsWay = true;
        Hide();
        uiCtrl->uiGameLoading->Show();
        releaseUnusedAssets();
        GameControl::LoadCurrentApplication(NextScene::LoadScene::hardcourt);
    } else if (draw_rules::isPastFirstRound()) {
        uiCtrl->uiServeReady->Show();
        Hide();
        AddScoresAndCoins();
    } else if (state == tour_save::kDraw) {
        // Only a first round gets this far with a saved draw; it is neither charged nor credited
        // here.
        Hide();
        uiCtrl->uiServeReady->Show();
    } else if (state == tour_save::kNothing) {
        payAndEnter();
    }
}

void UI_TourInfo::payAndEnter() {
    const int tournament = GameData::readWorldTourMode();
    const int fee = GameRule::WorldTourBuyIn[tournament];
    // Lives until the function returns, so the fee and the points are stored together.
    const settings::Transaction feeAndPoints;
    GameData::saveScoresRankingBefore();
    // A balance equal to the fee is enough: 500 coins pay a fee of 500 and leave 0. With fewer,
    // the player goes to the coin screen and nothing is taken.
    if (GameData::readPlayerSumCoin() < fee) return openCoinScreen();

    GameData::addPlayerCoins(-fee);
    uiCtrl->uiServeReady->Show();
    Hide();
    AddScoresAndCoins();
    AndroidKelvoInteract::FAclickNumber(tournament);
}

void UI_TourInfo::onApplicationPause(bool /*paused*/) {
    // Follows the same rule as leave(), but the screen stays open.
    if (draw_rules::isPastFirstRound()) SaveCurrentMatchInfo();
    GameData::Save();
}

}  // namespace tennis
