/*
 * Fills and runs the result panel of a quick match, and works out its prize. The prize depends
 * only on the last winner and the match length, so the controller can pay it with the last point
 * and this panel can show the same sum later.
 */
#include "screens/match/quick_play_game_over.h"

#include <algorithm>
#include <array>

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

// Zero and no value differ: a lost match shows "+ " and zero coins, while a length without a prize
// leaves the text alone. A length of 3 is found at index 1 and so pays the second prize.
std::optional<int> QuickPlayGameOver::award() {
    if (GameRule::lastWinner == GameRule::AI_PLAYER) return 0;
    const auto length = std::ranges::find(kMatchLengths, GameRule::quickPlayerSetNumber);
    if (length == kMatchLengths.end()) return std::nullopt;
    return GameRule::quickPlayAddMoney[length - kMatchLengths.begin()];
}

void QuickPlayGameOver::Show() {
    showInterstitialIfDue();
    object().setTreeActive(true);
    if (oParent) oParent->setActive(true);

    guiWhoWin->m_Text = verdictText();
    if (const auto coins = award()) earnedMoney->m_Text = "+ " + GameRule::GetCoinString(*coins);
    playerVSAIscores->m_Text = quickScoreText();
    fillStatistics();
    showHostBanner();
}

void QuickPlayGameOver::Hide() {
    object().setTreeActive(false);
    AndroidKelvoInteract::hideFeatureView();
}

void QuickPlayGameOver::onUpdate() {
    if (yieldToAdverts()) return;
    // If the next button was clicked, the menu button is not asked at all, so playing again wins.
    const bool playsAgain = btNext->takeClick();
    if (!playsAgain && !btBackToMenu->takeClick()) return;
    Hide();
    leaveMatch(playsAgain ? UI_Control::loadFirstUI::FIRST_UI_QUICK_PLAY : UI_Control::loadFirstUI::FIRST_UI_MAIN_MENU);
}

}  // namespace tennis
