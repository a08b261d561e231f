/*
 * Shows the statistics together with the score that suits the game mode: rows of set scores in a
 * tour, one games score in a quick match, and neither in other modes.
 */
#include "screens/match/the_same_part.h"

#include "engine/scene/object.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_rule.h"
#include "screens/match/ui_playing_controller.h"
#include "ui_toolkit/gui_text.h"

namespace tennis {
namespace {

std::string setRow(const Tally& side) {
    const int start = GameRule::startingGames();
    // A set counts as begun once either side has moved off the starting number of games. With one
    // set finished and a game won in the second, played is 2, so two numbers are followed by
    // dashes.
    const bool setHasBegun = GameInning::player.games != start || GameInning::opponent.games != start;
    const int played = GameInning::currentSetsNumber + (setHasBegun ? 1 : 0);
    std::string row;
    for (int set = 0; set < GameInning::SETS_LARGEST_NUMBER; ++set) {
        row += "   " + (set < played ? std::to_string(side.gamesBySet[set]) : "-");
    }
    return row;
}

}  // namespace

void TheSamePart::Show() {
    // Switches on everything below, so the score blocks that do not apply must be hidden after
    // this.
    object().setTreeActive(true);
    if (oParent) oParent->setActive(true);
    fillStatistics();

    const bool isQuick = GameRule::currentGameMode == GameRule::QUICK_PLAYER;
    objectPlayerSets->setTreeActive(GameRule::isTour());
    objectAISets->setTreeActive(GameRule::isTour());
    objectPlayerVSAI->setTreeActive(isQuick);
    if (GameRule::isTour()) {
        guiSetsPlayer->m_Text = setRow(GameInning::player);
        guiSetsAI->m_Text = setRow(GameInning::opponent);
    } else if (isQuick) {
        textPlayerVSAI->m_Text = quickScoreText();
        textAIName->m_Text = UI_Playing_Controller::opponentName();
    }
}

void TheSamePart::Hide() {
    object().setTreeActive(false);
}

}  // namespace tennis
