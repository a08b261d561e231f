/*
 * Copies the live score and statistics to and from the records of a saved match. One list of
 * fields serves both directions for the statistics, while the set scores are copied by hand. The
 * running counts of points, games and sets are not among them.
 */
#include "match/flow/game_inning.h"

#include <tuple>

namespace tennis {
namespace {

// The tuple holds references, so assigning one tuple to another copies field by field, and even a
// const kLive gives write access to the static counters.
template <class Record>
auto fieldsOf(Record& record) {
    return std::tie(record.firstServeSum_player, record.firstServeSuccess_player, record.serveFastest_player,
                    record.aces_player, record.winners_player, record.BreakPointsSum_player,
                    record.BreakPointsSuccess_player, record.TotalPointWon_player, record.firstServeSum_AI,
                    record.firstServeSuccess_AI, record.serveFastest_AI, record.aces_AI, record.winners_AI,
                    record.BreakPointsSum_AI, record.BreakPointsSuccess_AI, record.TotalPointWon_AI);
}

// The live counters go by the same names as the saved ones.
constexpr GameInning kLive;

}  // namespace

SetScores GameInning::setScores() {
    return {currentSetsNumber, SetsStatistic_player, SetsStatistic_AI};
}

MatchStatistics GameInning::statistics() {
    MatchStatistics statistics;
    fieldsOf(statistics) = fieldsOf(kLive);
    return statistics;
}

void GameInning::restore(const SetScores& sets) {
    currentSetsNumber = sets.currentSetsNumber;
    SetsStatistic_player = sets.SetsStatistic_player;
    SetsStatistic_AI = sets.SetsStatistic_AI;
}

void GameInning::restore(const MatchStatistics& statistics) {
    fieldsOf(kLive) = fieldsOf(statistics);
}

}  // namespace tennis
