#include "screens/match/quick_play_game_over.h"

#include <algorithm>
#include <array>

#include "core/game_data.h"
#include "engine/scene/object.h"
#include "match/flow/game_rule.h"
#include "platform/android/android_kelvo_interact.h"
#include "screens/match/panel_steps.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/my_button.h"

namespace tennis {
namespace {

constexpr std::array kMatchLengths{1, 3, 5};  // games, in the order of the prizes

}  // namespace

void QuickPlayGameOver::Show() {
    showInterstitialIfDue();
    object().setTreeActive(true);
    if (oParent) oParent->setActive(true);

    guiWhoWin->m_Text = verdictText();
    const auto length = std::ranges::find(kMatchLengths, GameRule::quickPlayerSetNumber);
    if (GameRule::lastWinner == GameRule::AI_PLAYER) {
        pay(0);
    } else if (length != kMatchLengths.end()) {
        pay(GameRule::quickPlayAddMoney[length - kMatchLengths.begin()]);
    }
    playerVSAIscores->m_Text = quickScoreText();
    fillStatistics();
    showHostBanner();
}

void QuickPlayGameOver::pay(int coins) {
    GameData::addPlayerCoins(coins);
    earnedMoney->m_Text = "+ " + GameRule::GetCoinString(coins);
}

void QuickPlayGameOver::Hide() {
    object().setTreeActive(false);
    AndroidKelvoInteract::hideFeatureView();
}

void QuickPlayGameOver::onUpdate() {
    if (yieldToAdverts()) return;
    const bool playsAgain = btNext->takeClick();
    if (!playsAgain && !btBackToMenu->takeClick()) return;
    Hide();
    leaveMatch(playsAgain ? UI_Control::loadFirstUI::FIRST_UI_QUICK_PLAY : UI_Control::loadFirstUI::FIRST_UI_MAIN_MENU);
}

}  // namespace tennis
