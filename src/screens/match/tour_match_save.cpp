/*
 * Writes the running tour match into GameData under the current tournament, one value at a time.
 * The save state is kept apart from these contents, so callers can mark the same data as a match,
 * as a draw only, or as nothing worth resuming.
 */
#include "screens/match/tour_match_save.h"

#include "core/game_data.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_rule.h"
#include "screens/menus/draw_rules.h"

namespace tennis {

void storeTourMatch() {
    const int tournament = GameData::readWorldTourMode();
    GameData::saveWorldTourSaveGameOption(tournament);
    GameData::saveWorldTourSaveScoresAI(tournament, GameInning::AI_player_scores);
    GameData::saveWorldTourSaveScoresPlayer(tournament, GameInning::player_scores);
    GameData::saveWorldTourSaveBigInningAI(tournament, GameInning::AIPlayerWinBigInningNum);
    GameData::saveWorldTourSaveBigInningPlayer(tournament, GameInning::PlayerWinBigInningNum);
    GameData::saveWorldTourSaveSmallInningAI(tournament, GameInning::AIPlayerWinSmallInningNum);
    GameData::saveWorldTourSaveSmallInningPlayer(tournament, GameInning::PlayerWinSmallInningNum);
    draw_rules::storeDraw();
    // The flag stands for the player serving, so whoever reads it back must test for the same
    // side.
    GameData::saveWorldTourSaveAIPlayerServer(tournament, toFlag(GameRule::serve_player == GameRule::PLAYER));
    GameData::saveWorldTourSaveStatists(tournament, GameInning::setScores());
    GameData::saveWorldTourStatistInfo(tournament, GameInning::statistics());
    GameData::saveWorldTourSaveIsSetDetermineVictory(tournament, GameRule::isSetDetermineVictory);
}

void saveTourMatchInProgress() {
    GameData::saveWorldTourSaveState(GameData::readWorldTourMode(), tour_save::kMatch);
    storeTourMatch();
    // One flush after the state and the contents, so that both are handed over together.
    GameData::Save();
}

// Changes only the state; the stored score and draw stay where they are. It does not flush, so a
// caller that needs the change on disk at once must save afterwards.
void forgetSavedTourMatch() {
    GameData::saveWorldTourSaveState(GameData::readWorldTourMode(), tour_save::kNothing);
}

}  // namespace tennis
