/*
 * Saves and restores one unfinished World Tour match for each tournament: the draw, the score, the
 * options, the server and the statistics. Each single number is described by a Value that ties its
 * key to a working copy and a range, and the public functions mostly forward to these. Saves do
 * not check the numbers; readWorldTourSaveState does, by testing the raw stored values against the
 * rules of tennis. It should therefore be asked first, and the other values used only if it
 * reports a saved draw or match.
 */
#include "core/game_data_saved_match.h"

#include <algorithm>

#include "core/game_data.h"
#include "engine/base/log.h"
#include "engine/storage/settings.h"

namespace tennis {
namespace {

using Data = GameDataSavedMatch;
using stored::indexBelow;
using stored::kCharacters;
using stored::kTournaments;

constexpr stored::Range kRounds{0, 4};
constexpr stored::Range kSetsWon{0, 3};
// A wide bound that only catches absurd numbers. For games and points the real limits depend on
// the format and are tested in isScoreReachable.
constexpr stored::Range kCounts{0, 1'000'000};

// One number for each tournament. Its working copy is also the default of its read.
struct Value {
    std::string_view name;
    Data::PerTournament<int>& field;
    stored::Range range;

    // A tournament outside the range is ignored, which is why many of the public savers have no
    // check of their own. The value itself is stored as given.
    void save(int tournament, int value) const {
        if (kTournaments.contains(tournament)) stored::save(stored::key(name, tournament), field[tournament], value);
    }

    // Returns the number without putting it in the working copy; load does that.
    int read(int tournament) const {
        if (!kTournaments.contains(tournament)) return 0;
        return stored::read(stored::key(name, tournament), field[tournament], range);
    }

    // The caller must check the tournament first. For a bad one read returns 0, but the assignment
    // would still index outside the array.
    int load(int tournament) const { return field[tournament] = read(tournament); }
    // Gives no range and no working copy to fall back on, so the checks judge what is really in
    // the store and not a substitute.
    int storedValue(int tournament) const { return settings::getInt(stored::key(name, tournament)); }
    bool isIntact(int tournament) const { return range.contains(storedValue(tournament)); }
};

// From here on, each Value refers to its array and does not copy it, so these constants can change
// the working copies.
constexpr Value kState{"world_Tour_Save_State", Data::worldTourSaveState, {tour_save::kNothing, tour_save::kMatch}};
constexpr Value kKept{"WORLD_TOUR_SAVE_KEPT_NAME", Data::worldTourSaveKept, {kOff, kOn}};
constexpr Value kRound{"WORLD_TOUR_SAVE_MATCH_NUMBER_NAME", Data::worldTourSaveCurrentMatchNumber, kRounds};
constexpr Value kOpponent{"WORLD_TOUR_SAVE_AI_NUMBER_NAME", Data::worldTourSaveCurrentAInumber, kCharacters};
constexpr Value kOpponentSets{"WOLRD_TOUR_SAVE_BIG_AI_NAME", Data::worldTourSaveBigInning_AI, kSetsWon};
constexpr Value kPlayerSets{"WORLD_TOUR_SAVE_BIG_PLAYER_NAME", Data::worldTourSaveBigInning_Player, kSetsWon};
constexpr Value kOpponentGames{"WORLD_TOUR_SAVE_SMALL_AI_NAME", Data::worldTourSaveSmallInning_AI, kCounts};
constexpr Value kPlayerGames{"WORLD_TOUR_SAVE_SMALL_PLAYER_NAME", Data::worldTourSaveSmallInning_Player, kCounts};
constexpr Value kPlayerPoints{"WORLD_TOUR_SAVE_SCORES_PALYER_NAME", Data::worldTourSaveScore_Player, kCounts};
constexpr Value kOpponentPoints{"WORLD_TOUR_SAVE_SCORES_AI_NAME", Data::worldTourSaveScore_AI, kCounts};
constexpr Value kServer{"WORLD_TOUR_SAVE_SERVER_NAME", Data::worldTourSaveAIPlayerServer};
constexpr Value kTieBreakOption{"WORLD_TOUR_SAVE_IS_TIE_BREAK", Data::worldTourSaveIsTieBreak};
constexpr Value kShortSetsOption{"WORLD_TOUR_SAVE_IS_4VS4_NAME", Data::worldTourSaveIs4vs4};
constexpr Value kThreeSetsOption{"WORLD_TOUR_SAVE_IS_3SETS_NAME", Data::worldTourSaveIs3Sets};
constexpr Value kSetInProgress{"WORLD_TOUR_SAVE_SETS_NAME", Data::worldTourSaveCurrentSetsNumber, indexBelow(kMaxSets)};
constexpr Value kInTieBreak{"WORLD_TOUR_SAVE_isSetDetermineVictory_NAME", Data::isSetDetermineVictory};

// The plus sign keeps the tournament number apart from the slot number. Without it, tournament 1
// with slot 12 and tournament 11 with slot 2 could run together as 112.
std::string drawName(int tournament) {
    return stored::key("WORLD_TOUR_SAVE_AI_PALYERS_NAME", tournament) + "+";
}

std::string opponentGamesName(int tournament) {
    return stored::key("WORLD_TOUR_SAVE_AI_SETS_NAME", tournament);
}

std::string playerGamesName(int tournament) {
    return stored::key("WORLD_TOUR_SAVE_PLAYER_SETS_NAME", tournament);
}

template <class T>
struct Statistic {
    // The name is part of the stored key, so it must stay the same even if the member is renamed.
    // For aces_AI in tournament 2 the key is WORLD_TOUR_SAVE_aces_AI_NAME2.
    std::string_view name;
    T MatchStatistics::*member;

    std::string key(int tournament) const { return fmt::format("WORLD_TOUR_SAVE_{}_NAME{}", name, tournament); }
};

// Saving and loading both loop over this table, so a new whole-number statistic is stored once it
// has a line here.
constexpr Statistic<int> kTallies[]{
    {"firstServeSum_player", &MatchStatistics::firstServeSum_player},
    {"firstServeSuccess_player", &MatchStatistics::firstServeSuccess_player},
    {"firstServeSum_AI", &MatchStatistics::firstServeSum_AI},
    {"firstServeSuccess_AI", &MatchStatistics::firstServeSuccess_AI},
    {"aces_player", &MatchStatistics::aces_player},
    {"aces_AI", &MatchStatistics::aces_AI},
    {"winners_player", &MatchStatistics::winners_player},
    {"winners_AI", &MatchStatistics::winners_AI},
    {"BreakPointsSum_player", &MatchStatistics::BreakPointsSum_player},
    {"BreakPointsSuccess_player", &MatchStatistics::BreakPointsSuccess_player},
    {"BreakPointsSum_AI", &MatchStatistics::BreakPointsSum_AI},
    {"BreakPointsSuccess_AI", &MatchStatistics::BreakPointsSuccess_AI},
    {"TotalPointWon_player", &MatchStatistics::TotalPointWon_player},
    {"TotalPointWon_AI", &MatchStatistics::TotalPointWon_AI},
};
// Speeds have a table of their own because they are stored as floats, and they are read without a
// range.
constexpr Statistic<float> kServeSpeeds[]{
    {"serveFastest_player", &MatchStatistics::serveFastest_player},
    {"serveFastest_AI", &MatchStatistics::serveFastest_AI},
};

// One bad slot rejects the whole draw. The round and the opponent are needed to continue from a
// draw as well as from a match, so they are tested here too.
bool isDrawIntact(int tournament) {
    for (int slot = 0; slot < GlobalDefine::AI_NUMBER; ++slot) {
        if (!kCharacters.contains(settings::getInt(stored::key(drawName(tournament), slot)))) return false;
    }
    return kRound.isIntact(tournament) && kOpponent.isIntact(tournament);
}

// The rules that the continued match will play by, since it takes back the options that it was saved with.
struct Format {
    bool tieBreaks;
    bool shortSets;  // each set begins at four games all
    int setsToWin;
};

// Uses the options stored with the match, not the current ones, which the player may have changed
// since. Best of three needs 2 sets to win, best of five 3.
Format formatOf(int tournament) {
    const auto isOn = [tournament](const Value& option) { return option.storedValue(tournament) > 0; };
    return {isOn(kTieBreakOption), isOn(kShortSetsOption), isOn(kThreeSetsOption) ? 2 : 3};
}

// The set in play is counted from 0, so it equals the number of sets already finished. In a best
// of three, 1-1 with set 2 passes, 2-0 fails because the match is over, and 1-0 with set 2 fails
// because the sum is 1.
bool isMatchInPlay(const Format& format, int sets, int otherSets, int setInPlay) {
    return std::min(sets, otherSets) >= 0 && std::max(sets, otherSets) < format.setsToWin &&
           sets + otherSets == setInPlay;
}

// Seven games, or six against four or fewer, would have ended the set; so would six against five without tie-breaks.
bool isSetInPlay(const Format& format, int games, int otherGames, bool inTieBreak) {
    const auto [fewer, more] = std::minmax(games, otherGames);
    // Short sets start at 4-4, so 5-4 passes and 5-3 cannot occur.
    if (fewer < (format.shortSets ? 4 : 0)) return false;
    // A tie-break is played only at 6-6, and 6-6 is accepted only with the tie-break flag set.
    if (inTieBreak) return format.tieBreaks && fewer == 6 && more == 6;
    // 5-5 passes in every format, 6-5 only with tie-breaks, and 6-4 never, since that set is won.
    return more <= 5 || (format.tieBreaks && more == 6 && fewer == 5);
}

// Level beyond forty (or six in a tie-break) folds back, so the only score past it is an advantage.
bool isGameInPlay(int points, int otherPoints, bool inTieBreak) {
    // Points are counted as steps, not as 15, 30 and 40, so forty is 3. In a normal game 4-3 is an
    // advantage and passes, while 4-2 is a won game and 4-4 should have become 3-3. In a tie-break
    // 7-6 passes and 7-5 does not.
    const int gamePoint = inTieBreak ? 6 : 3;
    const auto [fewer, more] = std::minmax(points, otherPoints);
    return fewer >= 0 && (more <= gamePoint || (more == gamePoint + 1 && fewer == gamePoint));
}

// A score that play cannot reach could leave a set that never ends.
bool isScoreReachable(int tournament) {
    const Format format = formatOf(tournament);
    // The flag affects two tests: which game scores are allowed and whether points are counted up
    // to 3 or 6.
    const bool inTieBreak = kInTieBreak.storedValue(tournament) == kOn;
    return isMatchInPlay(format, kPlayerSets.storedValue(tournament), kOpponentSets.storedValue(tournament),
                         kSetInProgress.storedValue(tournament)) &&
           isSetInPlay(format, kPlayerGames.storedValue(tournament), kOpponentGames.storedValue(tournament),
                       inTieBreak) &&
           isGameInPlay(kPlayerPoints.storedValue(tournament), kOpponentPoints.storedValue(tournament), inTieBreak);
}

}  // namespace

void GameDataSavedMatch::saveWorldTourSaveState(int tournament, int value) {
    kState.save(tournament, value);
}

void GameDataSavedMatch::saveWorldTourSaveKept(int tournament, bool kept) {
    kKept.save(tournament, toFlag(kept));
}

void GameDataSavedMatch::saveWorldTourSaveCurrentMatchNumber(int tournament, int value) {
    kRound.save(tournament, value);
}

void GameDataSavedMatch::saveWorldTourSaveAINumber(int tournament, int value) {
    kOpponent.save(tournament, value);
}

void GameDataSavedMatch::saveWorldTourSaveBigInningAI(int tournament, int value) {
    kOpponentSets.save(tournament, value);
}

void GameDataSavedMatch::saveWorldTourSaveBigInningPlayer(int tournament, int value) {
    kPlayerSets.save(tournament, value);
}

void GameDataSavedMatch::saveWorldTourSaveSmallInningAI(int tournament, int value) {
    kOpponentGames.save(tournament, value);
}

void GameDataSavedMatch::saveWorldTourSaveSmallInningPlayer(int tournament, int value) {
    kPlayerGames.save(tournament, value);
}

void GameDataSavedMatch::saveWorldTourSaveScoresPlayer(int tournament, int value) {
    kPlayerPoints.save(tournament, value);
}

void GameDataSavedMatch::saveWorldTourSaveScoresAI(int tournament, int value) {
    kOpponentPoints.save(tournament, value);
}

void GameDataSavedMatch::saveWorldTourSaveAIPlayerServer(int tournament, int value) {
    kServer.save(tournament, value);
}

int GameDataSavedMatch::readWorldTourSaveState(int tournament) {
    if (!kTournaments.contains(tournament)) return tour_save::kNothing;
    // The fallback is kNothing rather than the working copy, so a tournament without a stored
    // state counts as having no saved match.
    const int state = stored::read(stored::key(kState.name, tournament), tour_save::kNothing, kState.range);
    // Leaves before the checks, since old numbers without a match are normal and should not cause
    // a warning.
    if (state == tour_save::kNothing) return state;
    // A saved draw has no score to judge, so only other states must also pass isScoreReachable.
    if (isDrawIntact(tournament) && (state == tour_save::kDraw || isScoreReachable(tournament))) return state;
    logWarning(
        "The saved match of tournament {} holds a value that is out of range or a score that its match "
        "cannot reach; ignoring it",
        tournament);
    // The stored keys are left alone, so a damaged save is tested and reported again at every call
    // until the state is overwritten.
    return tour_save::kNothing;
}

// Saves from before this key existed were all made by the player.
bool GameDataSavedMatch::readWorldTourSaveKept(int tournament) {
    return kTournaments.contains(tournament) &&
           stored::read(stored::key(kKept.name, tournament), kOff, kKept.range) == kOn;
}

int GameDataSavedMatch::readWorldTourSaveCurrentMatchNumber(int tournament) {
    // Like the plain getters below, this falls back to the working copy and does not check the
    // score as a whole.
    return kRound.read(tournament);
}

int GameDataSavedMatch::readWorldTourSaveAINumber(int tournament) {
    return kOpponent.read(tournament);
}

int GameDataSavedMatch::readWorldTourSaveBigInningAI(int tournament) {
    return kOpponentSets.read(tournament);
}

int GameDataSavedMatch::readWorldTourSaveBigInningPlayer(int tournament) {
    return kPlayerSets.read(tournament);
}

int GameDataSavedMatch::readWorldTourSaveSmallInningAI(int tournament) {
    return kOpponentGames.read(tournament);
}

int GameDataSavedMatch::readWorldTourSaveSmallInningPlayer(int tournament) {
    return kPlayerGames.read(tournament);
}

int GameDataSavedMatch::readWorldTourSaveScoresPlayer(int tournament) {
    return kPlayerPoints.read(tournament);
}

int GameDataSavedMatch::readWorldTourSaveScoresAI(int tournament) {
    return kOpponentPoints.read(tournament);
}

int GameDataSavedMatch::readWorldTourSaveAIPlayerServer(int tournament) {
    if (!kTournaments.contains(tournament)) return 0;
    // Unlike the plain getters, this falls back to 0 and also updates the working copy.
    return worldTourSaveAIPlayerServer[tournament] = stored::read(stored::key(kServer.name, tournament), 0);
}

void GameDataSavedMatch::saveWorldTourSaveAIPlayers(int tournament) {
    if (!kTournaments.contains(tournament)) return;
    // The caller fills worldTourSaveAIPLayers for this tournament beforehand. The array is both
    // the source and the working copy of the save.
    auto& draw = worldTourSaveAIPLayers[tournament];
    stored::saveArray(drawName(tournament), draw, draw);
}

void GameDataSavedMatch::readWorldTourSaveAIPlayers(int tournament) {
    if (!kTournaments.contains(tournament)) return;
    auto& draw = worldTourSaveAIPLayers[tournament];
    // The result is left in worldTourSaveAIPLayers for the caller to pick up. The draw already
    // there serves as the default.
    stored::readArray(drawName(tournament), draw, draw, kCharacters);
}

void GameDataSavedMatch::saveWorldTourSaveGameOption(int tournament) {
    // The options are frozen at the moment of saving, so later changes in the settings do not
    // alter the rules of this match.
    kTieBreakOption.save(tournament, toFlag(GameData::readIsTieBreak()));
    kShortSetsOption.save(tournament, toFlag(GameData::readNumberOfGames()));
    kThreeSetsOption.save(tournament, toFlag(GameData::readNumberOfSets()));
}

void GameDataSavedMatch::resetWorldTourSaveGameOption(int tournament) {
    // Needed because load does not check the tournament before it writes to the array.
    if (!kTournaments.contains(tournament)) return;
    // This replaces the player's current options, in the store as well, with those of the match.
    // The score was judged by the same options in formatOf, so continuing under others could make
    // it impossible.
    GameData::saveNumberOfGames(kShortSetsOption.load(tournament));
    GameData::saveNumberOfSets(kThreeSetsOption.load(tournament));
    GameData::saveIsTieBreak(kTieBreakOption.load(tournament));
}

void GameDataSavedMatch::saveWorldTourSaveStatists(int tournament, const SetScores& sets) {
    if (!kTournaments.contains(tournament)) return;
    // Must agree with the sets won that are saved separately: isMatchInPlay rejects the save
    // unless their sum equals this number.
    kSetInProgress.save(tournament, sets.currentSetsNumber);
    stored::saveArray(opponentGamesName(tournament), worldTourSaveCurrentAISetsNumber[tournament],
                      sets.SetsStatistic_AI);
    stored::saveArray(playerGamesName(tournament), worldTourSaveCurrentPlayerSetsNumber[tournament],
                      sets.SetsStatistic_player);
}

SetScores GameDataSavedMatch::resetWorldTourSaveStatists(int tournament) {
    if (!kTournaments.contains(tournament)) return {};
    auto& playerGames = worldTourSaveCurrentPlayerSetsNumber[tournament];
    auto& opponentGames = worldTourSaveCurrentAISetsNumber[tournament];
    stored::readArray(playerGamesName(tournament), playerGames, playerGames, kCounts);
    stored::readArray(opponentGamesName(tournament), opponentGames, opponentGames, kCounts);
    // The values are placed by position, player before opponent, so they must follow the member
    // order of SetScores. The arrays are read above because they are copied into the result here.
    return {kSetInProgress.load(tournament), playerGames, opponentGames};
}

void GameDataSavedMatch::saveWorldTourStatistInfo(int tournament, const MatchStatistics& statistics) {
    if (!kTournaments.contains(tournament)) return;
    worldTourSaveStatistics[tournament] = statistics;
    for (const auto& tally : kTallies) {
        // Written straight to the settings, because the whole struct has already been copied to
        // the working copy.
        settings::setInt(tally.key(tournament), statistics.*tally.member);
    }
    for (const auto& speed : kServeSpeeds) {
        settings::setFloat(speed.key(tournament), statistics.*speed.member);
    }
}

MatchStatistics GameDataSavedMatch::ResetWorldTourStatistInfo(int tournament) {
    if (!kTournaments.contains(tournament)) return {};
    MatchStatistics& statistics = worldTourSaveStatistics[tournament];
    for (const auto& tally : kTallies) {
        // The working copy is the default, so a missing key keeps the number from this run.
        statistics.*tally.member = stored::read(tally.key(tournament), statistics.*tally.member, kCounts);
    }
    for (const auto& speed : kServeSpeeds) {
        statistics.*speed.member = settings::getFloat(speed.key(tournament), statistics.*speed.member);
    }
    return statistics;
}

void GameDataSavedMatch::saveWorldTourSaveIsSetDetermineVictory(int tournament, bool inTieBreak) {
    // Also decides how isScoreReachable judges the games and points, so it must be saved together
    // with them.
    kInTieBreak.save(tournament, toFlag(inTieBreak));
}

bool GameDataSavedMatch::readWorldTourSaveIsSetDetermineVictory(int tournament) {
    // The check has to stand first, since load would index the array with a bad tournament.
    return kTournaments.contains(tournament) && kInTieBreak.load(tournament) == kOn;
}

void GameDataSavedMatch::resetWorldTourSaveState() {
    for (int tournament = 0; tournament < GlobalDefine::worldTourNumber; ++tournament) {
        // Clearing the state is enough to drop a match, because readWorldTourSaveState then
        // reports nothing. The score, the draw and the kept flag remain stored, and their getters
        // still return them.
        kState.save(tournament, tour_save::kNothing);
    }
}

}  // namespace tennis
