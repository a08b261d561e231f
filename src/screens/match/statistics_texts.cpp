/*
 * Writes both players' figures into the texts that a panel supplies, reading the tallies in
 * GameInning at the moment of the call. One formatting function serves both columns of a row, so
 * they cannot differ in style. The texts do not follow later changes, so a panel has to fill them
 * each time it opens.
 */
#include "screens/match/statistics_texts.h"

#include <fmt/core.h>

#include "match/flow/game_inning.h"
#include "screens/match/ui_playing_controller.h"
#include "ui_toolkit/gui_text.h"

namespace tennis {
namespace {

// In whole percent, though written with a decimal.
std::string firstServeRate(const Tally& side) {
    // The dashes avoid a division by zero before the first serve. The division drops the
    // remainder: 2 of 3 gives 200 / 3 = 66, shown as 66.0%.
    return side.firstServeSum == 0 ? "--" : fmt::format("{}.0%", side.firstServeSuccess * 100 / side.firstServeSum);
}

// A plain function pointer accepts only lambdas that capture nothing.
void fillRow(GUIText& player, GUIText& opponent, std::string (*figure)(const Tally&)) {
    player.m_Text = figure(GameInning::player);
    opponent.m_Text = figure(GameInning::opponent);
}

}  // namespace

std::string speedText(float kilometresPerHour) {
    return fmt::format("{:.1f}km/h", kilometresPerHour);
}

std::string quickScoreText() {
    return fmt::format("{}  :  {}", GameInning::SetsStatistic_player[0], GameInning::SetsStatistic_AI[0]);
}

void StatisticsTexts::fillStatistics() const {
    scoresNameAI->m_Text = guiName_AI->m_Text = UI_Playing_Controller::opponentName();
    fillRow(*guiFirstServe_Player, *guiFirstServe_AI, firstServeRate);
    fillRow(*guiAces_Player, *guiAces_AI, [](const Tally& side) { return std::to_string(side.aces); });
    fillRow(*guiFastestServe_Player, *guiFastestServe_AI,
            [](const Tally& side) { return speedText(side.serveFastest); });
    fillRow(*guiTotalPointsWon_Player, *guiTotalPointsWon_AI,
            [](const Tally& side) { return std::to_string(side.TotalPointWon); });
    fillRow(*guiBreakPoint_Player, *guiBreakPoint_AI,
            [](const Tally& side) { return fmt::format("{}/{}", side.BreakPointsSuccess, side.BreakPointsSum); });
}

}  // namespace tennis
