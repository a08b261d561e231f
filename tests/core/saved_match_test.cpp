/*
 * Writes a tour match through GameData's save methods and checks when, and with which values, the
 * read methods give it back. saveMatch stores one complete match that reads as saved, and most
 * tests start from it: one reads it after a restart, one spoils a single stored value at a time,
 * and one replaces the score and the format by way of readsAsSaved. readWorldTourSaveState is the
 * judge, since it answers kMatch only if the stored values fit together. The game has to be
 * launched before anything is saved or read.
 */
#include <map>

#include "core/game_data.h"
#include "engine/storage/settings.h"
#include "support/engine_test.h"

namespace tennis {
namespace {

constexpr int kTournament = 3;
// The sets stand at 6-4, 3-6 and 6-5, with 4-5 in the fourth, whose index is 3. This agrees with
// saveMatch: two sets to one, and four games to five.
constexpr SetScores kSets{
    .currentSetsNumber = 3, .SetsStatistic_player = {6, 3, 6, 4}, .SetsStatistic_AI = {4, 6, 5, 5}};
// The values all differ, so two fields stored under each other's keys would show. Both fractions
// are exact in binary, which lets the floats be compared for equality.
constexpr MatchStatistics kStatistics{1, 2, 3, 4, 180.5f, 175.25f, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// The options go first because saveWorldTourSaveGameOption stores the current ones with the match.
// The number of games is not set here and stays as the caller has it.
void saveMatch() {
    GameData::saveIsTieBreak(kOff);
    GameData::saveNumberOfSets(kOff);
    GameData::saveWorldTourSaveGameOption(kTournament);
    GameData::saveWorldTourSaveState(kTournament, tour_save::kMatch);
    GameData::saveWorldTourSaveScoresAI(kTournament, 4);
    GameData::saveWorldTourSaveScoresPlayer(kTournament, 3);
    GameData::saveWorldTourSaveBigInningAI(kTournament, 1);
    GameData::saveWorldTourSaveBigInningPlayer(kTournament, 2);
    GameData::saveWorldTourSaveSmallInningAI(kTournament, 5);
    GameData::saveWorldTourSaveSmallInningPlayer(kTournament, 4);
    GameData::saveWorldTourSaveCurrentMatchNumber(kTournament, 4);
    GameData::saveWorldTourSaveAINumber(kTournament, 16);
    // The save call takes only the tournament and finds the list in this static array, so the
    // array has to be filled first.
    GameData::worldTourSaveAIPLayers[kTournament] = ascending<32>();
    GameData::saveWorldTourSaveAIPlayers(kTournament);
    GameData::saveWorldTourSaveAIPlayerServer(kTournament, 1);
    GameData::saveWorldTourSaveStatists(kTournament, kSets);
    GameData::saveWorldTourStatistInfo(kTournament, kStatistics);
    GameData::saveWorldTourSaveIsSetDetermineVictory(kTournament, false);
}

class SavedMatchTest : public EngineTest {};

TEST_F(SavedMatchTest, SurvivesARestart) {
    // Saved in a process of its own, so that GameData's static fields cannot carry the values over
    // to the reads below.
    inNewProcess([this] {
        launch();
        saveMatch();
        // Changed after the match stored its options. Resetting them from the match has to undo
        // both changes: tie-breaks off again, number of games on again.
        GameData::saveIsTieBreak(kOn);
        GameData::saveNumberOfGames(kOff);
        shutDown();
    });
    launch();

    EXPECT_EQ(GameData::readWorldTourSaveState(kTournament), tour_save::kMatch);
    EXPECT_THAT(
        (std::array{
            GameData::readWorldTourSaveScoresAI(kTournament), GameData::readWorldTourSaveScoresPlayer(kTournament),
            GameData::readWorldTourSaveBigInningAI(kTournament),
            GameData::readWorldTourSaveBigInningPlayer(kTournament),
            GameData::readWorldTourSaveSmallInningAI(kTournament),
            GameData::readWorldTourSaveSmallInningPlayer(kTournament),
            GameData::readWorldTourSaveCurrentMatchNumber(kTournament),
            GameData::readWorldTourSaveAINumber(kTournament), GameData::readWorldTourSaveAIPlayerServer(kTournament)}),
        testing::ElementsAre(4, 3, 1, 2, 5, 4, 4, 16, 1));
    GameData::readWorldTourSaveAIPlayers(kTournament);
    EXPECT_EQ(GameData::worldTourSaveAIPLayers[kTournament], ascending<32>());
    EXPECT_EQ(GameData::resetWorldTourSaveStatists(kTournament), kSets);
    EXPECT_EQ(GameData::ResetWorldTourStatistInfo(kTournament), kStatistics);
    EXPECT_FALSE(GameData::readWorldTourSaveIsSetDetermineVictory(kTournament));
    GameData::resetWorldTourSaveGameOption(kTournament);
    EXPECT_TRUE(!GameData::readIsTieBreak() && !GameData::readNumberOfSets() && GameData::readNumberOfGames());

    // The odd spelling has to stay, as a renamed key would no longer find matches already stored.
    // A key ends in the tournament and, for set scores, the set: NAME31 is tournament 3, set index
    // 1, where the opponent has 6 games. A flag that is off is stored as -1.
    const std::map<std::string, int> oddKeys{{"world_Tour_Save_State3", 1},
                                             {"WOLRD_TOUR_SAVE_BIG_AI_NAME3", 1},
                                             {"WORLD_TOUR_SAVE_SCORES_PALYER_NAME3", 3},
                                             {"WORLD_TOUR_SAVE_AI_PALYERS_NAME3+17", 17},
                                             {"WORLD_TOUR_SAVE_AI_SETS_NAME31", 6},
                                             {"WORLD_TOUR_SAVE_IS_TIE_BREAK3", -1},
                                             {"WORLD_TOUR_SAVE_isSetDetermineVictory_NAME3", -1},
                                             {"WORLD_TOUR_SAVE_BreakPointsSum_AI_NAME3", 13}};
    for (const auto& [key, value] : oddKeys) {
        // 999 comes back for an absent key and equals none of the expected values.
        EXPECT_EQ(settings::getInt(key, 999), value) << key;
    }
    EXPECT_EQ(settings::getFloat("WORLD_TOUR_SAVE_serveFastest_AI_NAME3"), 175.25f);
}

TEST_F(SavedMatchTest, OneDamagedValueMakesItReadAsNotSaved) {
    launch();
    // Each value is out of range by itself, such as 32 in a list that saveMatch fills with 0 to
    // 31.
    const std::map<std::string, int> damage{{"world_Tour_Save_State3", 2},
                                            {"WORLD_TOUR_SAVE_AI_PALYERS_NAME3+31", 32},
                                            {"WORLD_TOUR_SAVE_AI_NUMBER_NAME3", -1},
                                            {"WORLD_TOUR_SAVE_MATCH_NUMBER_NAME3", 9},
                                            {"WORLD_TOUR_SAVE_SETS_NAME3", 5},
                                            {"WORLD_TOUR_SAVE_SCORES_AI_NAME3", 5},
                                            {"WORLD_TOUR_SAVE_SCORES_PALYER_NAME3", -1}};
    for (const auto& [key, value] : damage) {
        // Saving anew mends the value spoiled in the round before, so that one is wrong at a time.
        // The log is emptied for the same reason: the message has to come from this round.
        saveMatch();
        settings::setInt(key, value);
        log.lines.clear();
        EXPECT_EQ(GameData::readWorldTourSaveState(kTournament), tour_save::kNothing) << key;
        EXPECT_TRUE(log.contains("out of range")) << key;
    }
}

// Outside a tie-break, 4 points are advantage and need 3 on the other side. In a tie-break the
// points are a plain count.
struct Score {
    std::string_view what;
    std::array<int, 2> sets, games, points;  // the player's, then the opponent's
    bool inTieBreak = false;
    int setInPlay = -1;  // the sets played so far, unless given
};

// The defaults are what an empty {} means in the table of cases: tie-breaks, full sets, best of
// three.
struct Format {
    bool tieBreaks = true, shortSets = false, threeSets = true;
};

// Lays a format and a score over a match that reads as saved, so that a refusal can come only from
// these.
bool readsAsSaved(const Format& format, const Score& score) {
    saveMatch();
    GameData::saveIsTieBreak(toFlag(format.tieBreaks));
    GameData::saveNumberOfGames(toFlag(format.shortSets));
    GameData::saveNumberOfSets(toFlag(format.threeSets));
    // Needed again, because saveMatch has already stored its own options with the match.
    GameData::saveWorldTourSaveGameOption(kTournament);
    GameData::saveWorldTourSaveBigInningPlayer(kTournament, score.sets[0]);
    GameData::saveWorldTourSaveBigInningAI(kTournament, score.sets[1]);
    GameData::saveWorldTourSaveSmallInningPlayer(kTournament, score.games[0]);
    GameData::saveWorldTourSaveSmallInningAI(kTournament, score.games[1]);
    GameData::saveWorldTourSaveScoresPlayer(kTournament, score.points[0]);
    GameData::saveWorldTourSaveScoresAI(kTournament, score.points[1]);
    GameData::saveWorldTourSaveIsSetDetermineVictory(kTournament, score.inTieBreak);
    // At two sets all this gives index 4, the fifth set. The last case passes 0 at one set to
    // none, where 1 would fit.
    const int setInPlay = score.setInPlay >= 0 ? score.setInPlay : score.sets[0] + score.sets[1];
    GameData::saveWorldTourSaveStatists(kTournament, {.currentSetsNumber = setInPlay});
    return GameData::readWorldTourSaveState(kTournament) == tour_save::kMatch;
}

TEST_F(SavedMatchTest, OnlyAScoreThatPlayCanReachReadsAsSaved) {
    launch();
    const Format noTieBreaks{.tieBreaks = false}, shortSets{.shortSets = true}, fiveSets{.threeSets = false};
    // Several pairs differ by one rule. Six games to five is still in play with tie-breaks but
    // ends the set without them, and six all stands only once the tie-break has begun. Within it,
    // 7-6 goes on, while 8-6 and 7-4 are at least two points ahead and over.
    const std::tuple<Format, Score, bool> cases[]{
        {{}, {"the first point", {0, 0}, {0, 0}, {0, 0}}, true},
        {{}, {"advantage at six games to five", {1, 0}, {5, 6}, {4, 3}}, true},
        {{}, {"deep in a tie-break", {0, 1}, {6, 6}, {6, 7}, true}, true},
        {fiveSets, {"two sets all", {2, 2}, {3, 1}, {2, 3}}, true},
        {shortSets, {"a short set", {1, 0}, {4, 5}, {0, 0}}, true},
        {{}, {"seven games", {0, 0}, {7, 5}, {0, 0}}, false},
        {{}, {"more than seven games", {0, 0}, {8, 22}, {0, 0}}, false},
        {{}, {"six games to four", {0, 0}, {6, 4}, {0, 0}}, false},
        {noTieBreaks, {"six games to five without tie-breaks", {0, 0}, {5, 6}, {0, 0}}, false},
        {{}, {"six all with no tie-break begun", {0, 0}, {6, 6}, {0, 0}}, false},
        {{}, {"a tie-break before six all", {0, 0}, {6, 5}, {0, 0}, true}, false},
        {noTieBreaks, {"a tie-break without tie-breaks", {0, 0}, {6, 6}, {0, 0}, true}, false},
        {shortSets, {"fewer than four games in a short set", {0, 0}, {2, 4}, {0, 0}}, false},
        {{}, {"a game already won", {0, 0}, {1, 1}, {4, 1}}, false},
        {{}, {"advantage to both", {0, 0}, {1, 1}, {4, 4}}, false},
        {{}, {"a tie-break already won", {0, 0}, {6, 6}, {8, 6}, true}, false},
        {{}, {"seven points to four in a tie-break", {0, 0}, {6, 6}, {4, 7}, true}, false},
        {{}, {"two sets in a best of three", {2, 0}, {0, 0}, {0, 0}}, false},
        {fiveSets, {"three sets in a best of five", {0, 3}, {0, 0}, {0, 0}}, false},
        {{}, {"a set in play that the sets won do not give", {1, 0}, {0, 0}, {0, 0}, false, 0}, false},
    };
    for (const auto& [format, score, reachable] : cases) {
        EXPECT_EQ(readsAsSaved(format, score), reachable) << score.what;
    }
}

TEST_F(SavedMatchTest, ATournamentOutsideTheTourHoldsNothing) {
    launch();
    for (const int tournament : {-1, 14}) {
        // The saves come first and use values unlike the empty answers, so a read that found any
        // of them would fail.
        GameData::saveWorldTourSaveState(tournament, tour_save::kMatch);
        GameData::saveWorldTourSaveAINumber(tournament, 5);
        GameData::saveWorldTourStatistInfo(tournament, kStatistics);
        EXPECT_EQ(GameData::readWorldTourSaveState(tournament), tour_save::kNothing);
        EXPECT_EQ(GameData::readWorldTourSaveAINumber(tournament), 0);
        EXPECT_EQ(GameData::ResetWorldTourStatistInfo(tournament), MatchStatistics{});
    }
}

}  // namespace
}  // namespace tennis
