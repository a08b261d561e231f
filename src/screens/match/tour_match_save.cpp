#include "screens/match/tour_match_save.h"

#include "core/game_data.h"
#include "match/flow/game_inning.h"
#include "match/flow/game_rule.h"
#include "screens/menus/draw_rules.h"

namespace tennis {
namespace {

MatchStatistics statisticsOf(const Tally& player, const Tally& opponent) {
    return {.firstServeSum_player = player.firstServeSum,
            .firstServeSuccess_player = player.firstServeSuccess,
            .firstServeSum_AI = opponent.firstServeSum,
            .firstServeSuccess_AI = opponent.firstServeSuccess,
            .serveFastest_player = player.serveFastest,
            .serveFastest_AI = opponent.serveFastest,
            .aces_player = player.aces,
            .aces_AI = opponent.aces,
            .winners_player = player.winners,
            .winners_AI = opponent.winners,
            .BreakPointsSum_player = player.BreakPointsSum,
            .BreakPointsSuccess_player = player.BreakPointsSuccess,
            .BreakPointsSum_AI = opponent.BreakPointsSum,
            .BreakPointsSuccess_AI = opponent.BreakPointsSuccess,
            .TotalPointWon_player = player.TotalPointWon,
            .TotalPointWon_AI = opponent.TotalPointWon};
}

}  // namespace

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
    GameData::saveWorldTourSaveAIPlayerServer(tournament, toFlag(GameRule::serve_player == GameRule::PLAYER));
    GameData::saveWorldTourSaveStatists(
        tournament, {GameInning::currentSetsNumber, GameInning::SetsStatistic_player, GameInning::SetsStatistic_AI});
    GameData::saveWorldTourStatistInfo(tournament, statisticsOf(GameInning::player, GameInning::opponent));
    GameData::saveWorldTourSaveIsSetDetermineVictory(tournament, GameRule::isSetDetermineVictory);
}

void saveTourMatchInProgress() {
    GameData::saveWorldTourSaveState(GameData::readWorldTourMode(), tour_save::kMatch);
    storeTourMatch();
    GameData::Save();
}

void forgetSavedTourMatch() {
    GameData::saveWorldTourSaveState(GameData::readWorldTourMode(), tour_save::kNothing);
}

}  // namespace tennis
