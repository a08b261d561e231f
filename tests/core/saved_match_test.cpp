#include <map>

#include "core/game_data.h"
#include "engine/storage/settings.h"
#include "support/engine_test.h"

namespace tennis {
namespace {

constexpr int kTournament = 3;
constexpr SetScores kSets{.currentSetsNumber = 2, .SetsStatistic_player = {6, 3, 6}, .SetsStatistic_AI = {4, 6, 5}};
constexpr MatchStatistics kStatistics{1, 2, 3, 4, 180.5f, 175.25f, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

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
    GameData::saveWorldTourSaveSmallInningPlayer(kTournament, 6);
    GameData::saveWorldTourSaveCurrentMatchNumber(kTournament, 4);
    GameData::saveWorldTourSaveAINumber(kTournament, 16);
    GameData::worldTourSaveAIPLayers[kTournament] = ascending<32>();
    GameData::saveWorldTourSaveAIPlayers(kTournament);
    GameData::saveWorldTourSaveAIPlayerServer(kTournament, 1);
    GameData::saveWorldTourSaveStatists(kTournament, kSets);
    GameData::saveWorldTourStatistInfo(kTournament, kStatistics);
    GameData::saveWorldTourSaveIsSetDetermineVictory(kTournament, false);
}

class SavedMatchTest : public EngineTest {};

TEST_F(SavedMatchTest, SurvivesARestart) {
    inNewProcess([this] {
        launch();
        saveMatch();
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
        testing::ElementsAre(4, 3, 1, 2, 5, 6, 4, 16, 1));
    GameData::readWorldTourSaveAIPlayers(kTournament);
    EXPECT_EQ(GameData::worldTourSaveAIPLayers[kTournament], ascending<32>());
    EXPECT_EQ(GameData::resetWorldTourSaveStatists(kTournament), kSets);
    EXPECT_EQ(GameData::ResetWorldTourStatistInfo(kTournament), kStatistics);
    EXPECT_FALSE(GameData::readWorldTourSaveIsSetDetermineVictory(kTournament));
    GameData::resetWorldTourSaveGameOption(kTournament);
    EXPECT_TRUE(!GameData::readIsTieBreak() && !GameData::readNumberOfSets() && GameData::readNumberOfGames());

    const std::map<std::string, int> oddKeys{{"world_Tour_Save_State3", 1},
                                             {"WOLRD_TOUR_SAVE_BIG_AI_NAME3", 1},
                                             {"WORLD_TOUR_SAVE_SCORES_PALYER_NAME3", 3},
                                             {"WORLD_TOUR_SAVE_AI_PALYERS_NAME3+17", 17},
                                             {"WORLD_TOUR_SAVE_AI_SETS_NAME31", 6},
                                             {"WORLD_TOUR_SAVE_IS_TIE_BREAK3", -1},
                                             {"WORLD_TOUR_SAVE_isSetDetermineVictory_NAME3", -1},
                                             {"WORLD_TOUR_SAVE_BreakPointsSum_AI_NAME3", 13}};
    for (const auto& [key, value] : oddKeys) {
        EXPECT_EQ(settings::getInt(key, 999), value) << key;
    }
    EXPECT_EQ(settings::getFloat("WORLD_TOUR_SAVE_serveFastest_AI_NAME3"), 175.25f);
}

TEST_F(SavedMatchTest, OneDamagedValueMakesItReadAsNotSaved) {
    launch();
    const std::map<std::string, int> damage{{"world_Tour_Save_State3", 2},
                                            {"WORLD_TOUR_SAVE_AI_PALYERS_NAME3+31", 32},
                                            {"WORLD_TOUR_SAVE_AI_NUMBER_NAME3", -1},
                                            {"WORLD_TOUR_SAVE_MATCH_NUMBER_NAME3", 9},
                                            {"WORLD_TOUR_SAVE_SETS_NAME3", 5},
                                            {"WORLD_TOUR_SAVE_SCORES_AI_NAME3", 5},
                                            {"WORLD_TOUR_SAVE_SCORES_PALYER_NAME3", -1}};
    for (const auto& [key, value] : damage) {
        saveMatch();
        settings::setInt(key, value);
        log.lines.clear();
        EXPECT_EQ(GameData::readWorldTourSaveState(kTournament), tour_save::kNothing) << key;
        EXPECT_TRUE(log.contains("out of range")) << key;
    }

    saveMatch();
    GameData::saveWorldTourSaveScoresAI(kTournament, 7);
    GameData::saveWorldTourSaveIsSetDetermineVictory(kTournament, true);
    EXPECT_EQ(GameData::readWorldTourSaveState(kTournament), tour_save::kMatch) << "a tie-break counts on past four";
}

TEST_F(SavedMatchTest, ATournamentOutsideTheTourHoldsNothing) {
    launch();
    for (const int tournament : {-1, 14}) {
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
