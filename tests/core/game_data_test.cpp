/*
 * Covers how the game's progress is stored, read back, repaired and reset. GameData works on
 * static fields and on the settings behind them, so tests save through its functions and check
 * either its reads or the raw keys. Tests that need a real restart save or read in a process of
 * their own, so nothing can survive in memory. Item states run through many of the tests: -1 is
 * not owned, 0 worn but unbought, 1 bought, and 2 bought but taken off.
 */
#include "core/game_data.h"

#include <climits>
#include <map>

#include "core/store.h"
#include "engine/storage/settings.h"
#include "engine/storage/settings_file.h"
#include "support/engine_test.h"

namespace tennis {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Does not launch in SetUp, because some tests must first prepare the settings file or start
// another process.
class GameDataTest : public EngineTest {};

// Makes an owned copy, so that the matcher's list does not depend on later writes to the game's
// arrays.
std::vector<int> listOf(std::span<const int> values) {
    return {values.begin(), values.end()};
}

TEST_F(GameDataTest, AFreshInstallReadsItsDefaults) {
    launch();
    // Init comes after launch, as it fills the static fields from the settings that launch makes
    // available.
    GameData::Init();

    EXPECT_TRUE(GameData::readSound() && GameData::readMusic() && GameData::readFirstServePlayer());
    EXPECT_TRUE(GameData::readNumberOfGames() && GameData::readNumberOfSets() && GameData::readIsTieBreak());
    EXPECT_TRUE(GameData::readIsBoyPlaying() && GameData::readIsFirstPlayGame());
    EXPECT_FALSE(GameData::readHasChoosePlayer() || GameData::readHasTranning());
    EXPECT_EQ(GameData::playerSumCoin, 350000);
    EXPECT_THAT(GameData::PlayerCurrentAddress, ElementsAre(1, 7, -1, 0, 0, -1, 1, -1, -1, -1, 6));
    EXPECT_THAT(GameData::playerGirlCurrentDress, ElementsAre(1, 13, 1, -1, -1, 4, 3));
    // The first two tournaments are open (-1) and the other twelve locked (1).
    EXPECT_THAT(GameData::worldTourLock, ElementsAre(-1, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1));
    EXPECT_EQ(GameData::scoresRanking[5], 5);

    // Zero must read as off too, although kOff is stored as -1.
    GameData::saveSound(0);
    EXPECT_FALSE(GameData::readSound());
}

TEST_F(GameDataTest, TheNextLaunchFindsEveryValueUnderItsKey) {
    // The saves run in a separate process, so the values found later must have come from the disk.
    inNewProcess([this] {
        launch();
        GameData::saveVersion(2);
        GameData::saveSound(kOff);
        GameData::saveMusic(kOff);
        GameData::saveFirstServePlayer(kOff);
        GameData::saveNumberOfGames(kOff);
        GameData::saveNumberOfSets(kOff);
        GameData::saveIsTieBreak(kOff);
        GameData::saveIsFirstPlayGame(kOff);
        GameData::saveHasChoosePlayer(kOn);
        GameData::saveHasTrainning(true);
        // Switched off before the character is chosen, so that character 7's outfit goes to the
        // girl's dress. The comparison with AI_girl_limb[7] at the end relies on this.
        GameData::saveIsBoyPlaying(kOff);
        GameData::savePlayerSumSocre(90);
        // The 90 points are saved first. After the choice they are expected under character 7's
        // own key as well, and 7 must lead the ranking.
        GameData::saveChooseWhichPlayer(7);
        // Copies the present ranking, so it must follow the score and the choice; the copy for
        // character 7 is then 1.
        GameData::saveScoresRankingBefore();
        GameData::saveBoyPlayerCurrentDress(Store::AI_Body_limb[9]);
        GameData::saveNumberOfCourt(3);
        GameData::saveCurrentAIDressNumber(31);
        GameData::saveWorldTourMode(13);
        GameData::savePlayingGameNumberGame();
        // Passing tournament 1 must also open number 2, the first that is still locked.
        GameData::saveWorldTourHasPass(1);
        GameData::saveWorldTourWinChampion(1);
        for (const Sex sex : {Sex::Male, Sex::Female}) {
            for (const ItemKind kind : kItemKinds) {
                GameData::saveEquip(sex, kind, 4, item_state::kBought);
            }
        }
        GameData::savePlayerSumCoin(1234);  // its flush is all that this launch gets
    });
    launch();

    // The keys are spelled out instead of taken from constants, odd spellings included. A renamed
    // key would lose the values that players have already stored, and this table would show it.
    const std::map<std::string, int> expected{{"version", 2},
                                              {"game_sound", -1},
                                              {"game_music", -1},
                                              {"first_server_player", -1},
                                              {"number_of_games", -1},
                                              {"number_of_sets", -1},
                                              {"if_tie_break", -1},
                                              {"IS_FIRST_PLAY_GAME", -1},
                                              {"has_choose_player", 1},
                                              {"has_trainning", 1},
                                              {"is_boy_playing", -1},
                                              {"player_sum_scores", 90},
                                              {"choose_which_player", 7},
                                              {"player_sum_scores7", 90},
                                              {"scores_ranking7", 1},
                                              {"world_ranking0", 7},
                                              {"scores_ranking_before_save7", 1},
                                              {"girl dress_1", 7},
                                              {"player address_10", 6},
                                              {"ground number", 3},
                                              {"AI number", 31},
                                              {"Choosed_World_Tour_Mode", 13},
                                              {"SUM_PLAYING_GAME_NUMBER_NAME", 1},
                                              {"World_Tour_Has_Passed1", 1},
                                              {"World_Tour_Lock2", -1},
                                              {"WORLD_TOUR_WIN_CHAMPION1", 1},
                                              {"player_sum_coining", 1234},
                                              {"MAN_STORE_CLOTHES4", 1},
                                              {"MAN_STORE_RACKET4", 1},
                                              {"MAN_STORE_CAP4", 1},
                                              {"MAN_STORE_SCARF4", 1},
                                              {"GIRL_STORE_CLOTHES4", 1},
                                              {"GIRL_STORE_RACKET4", 1},
                                              {"GIRL_STORE_CAP4", 1},
                                              {"GIRL_STORE_SCARF4", 1}};
    for (const auto& [key, value] : expected) {
        // The fallback of 999 matches no expected value, so a key that was never written fails
        // visibly.
        EXPECT_EQ(settings::getInt(key, 999), value) << key;
    }
    // The keys alone do not show that the game reads them, so Init loads them and three fields are
    // compared.
    GameData::Init();
    EXPECT_EQ(GameData::AInumber, 31);
    EXPECT_EQ(GameData::playerGirlCurrentDress, Store::AI_girl_limb[7]);
    EXPECT_EQ(GameData::worldRanking[0], 7);
}

TEST_F(GameDataTest, DamagedIndicesReadAsTheirDefaults) {
    launch();
    for (const char* key : {"choose_which_player", "AI number", "ground number", "Choosed_World_Tour_Mode",
                            "player address_1", "girl dress_6", "scores_ranking3", "world_ranking4"}) {
        // 33 is out of range for these keys. It damages a single slot of the girl's dress and of
        // the boy's, yet both outfits must fall back to their defaults as a whole.
        settings::setInt(key, 33);
    }
    settings::setInt("player address_0", -1);
    // A stored score of INT_MAX must read as 0.
    settings::setInt(stored::key(GameData::AI_SUM_SCORES_NAME, 5), INT_MAX);
    GameData::Init();

    EXPECT_THAT((std::array{GameData::chooseWhichPlayer, GameData::AInumber, GameData::currentCourtNumber,
                            GameData::choosedWorldTourNumber}),
                testing::Each(0));
    EXPECT_EQ(GameData::PlayerCurrentAddress, GameData::PLAYER_DEFAULT_DRESS);
    EXPECT_EQ(GameData::playerGirlCurrentDress, GameData::PLAYER_GIRL_DRESS_DEFAULT_VALUE);
    // The default for a ranking entry is its own index.
    EXPECT_EQ(GameData::scoresRanking[3], 3);
    EXPECT_EQ(GameData::worldRanking[4], 4);
    EXPECT_EQ(GameData::readAICurrentScores()[5], 0);
    EXPECT_TRUE(log.contains("\"AI number\" is out of range"));
}

TEST_F(GameDataTest, ABalanceStoredInAnotherFormIsReadAsItsNumberOrReported) {
    const std::string key(GameData::PLAYER_SUM_COIN_NAME);
    struct Case {
        SettingValue stored;
        int coins;
        std::string reported;  // empty when nothing is
    };
    // Whole numbers are accepted as text or as floating point, negative ones too. Null, fractions,
    // other text and values beyond an int give the starting coins and a report that quotes the
    // stored value. The shift by 40 makes 1099511627776, far above INT_MAX.
    const std::vector<Case> cases{
        {"100", 100, ""},
        {"-7", -7, ""},
        {250.0, 250, ""},
        {std::monostate{}, GameData::kStartingCoins, "NULL"},
        {0.5, GameData::kStartingCoins, "0.5"},
        {std::int64_t{1} << 40, GameData::kStartingCoins, "1099511627776"},
        {"100 coins", GameData::kStartingCoins, "'100 coins'"},
        {"", GameData::kStartingCoins, "''"},
    };
    for (const Case& next : cases) {
        // The distance from the start of the list gives the case's index, which works only because
        // the loop variable is a reference into the list.
        SCOPED_TRACE(testing::Message() << "case " << &next - cases.data());
        // Written straight to the file, since the game's own save takes an int and could not
        // produce these types. It waits for the disk so that the new process finds the value.
        SettingsFile(dataFolder.path() / "settings.db")
            .write({{key, next.stored}}, {key}, SettingsFile::Sync::WaitForDisk);
        inNewProcess([&] {
            launch();
            EXPECT_EQ(GameData::readPlayerSumCoin(), next.coins);
            // With nothing to report, the searched text shrinks to the part that names the key, so
            // a report about this key with whatever value would match and fail the case.
            const bool reported = log.contains(fmt::format("{} of \"{}\"", next.reported, key));
            EXPECT_EQ(reported, !next.reported.empty()) << testing::PrintToString(log.lines);
        });
    }
}

TEST_F(GameDataTest, AddedCoinsStopAtTheLargestBalance) {
    launch();
    GameData::savePlayerSumCoin(INT_MAX - 10);
    // A plain addition would pass INT_MAX by 3990 and overflow, which is undefined for an int. The
    // sum must stop at the limit.
    GameData::addPlayerCoins(4000);
    EXPECT_EQ(GameData::readPlayerSumCoin(), INT_MAX);
}

TEST_F(GameDataTest, AnInterstitialIsDueOnceAfterEveryThirdGame) {
    launch();
    std::vector<bool> answers;
    for (int game = 0; game < 4; ++game) {
        GameData::savePlayingGameNumberGame();
        answers.push_back(GameData::readShouldShowFullScreenSmall());
        // The second read must be false even after the third game: the first read uses up the
        // answer, so the advert is not shown twice.
        EXPECT_FALSE(GameData::readShouldShowFullScreenSmall());
    }
    EXPECT_THAT(answers, ElementsAre(false, false, true, false));
}

TEST_F(GameDataTest, TiesInTheRankingFollowTheSwaps) {
    launch();
    GameData::saveAICurrentScores({5, 5, 9});
    // The 9 of character 2 swaps places with character 0, which drops to third. Character 1 stays
    // second and so comes ahead of 0, although both have 5 points.
    EXPECT_THAT(listOf(std::span(GameData::readWorldRanking()).first(5)), ElementsAre(2, 1, 0, 3, 4));
    // The same order seen from the characters: entry 0 holds rank 3, entry 1 rank 2 and entry 2
    // rank 1, counted from 1.
    EXPECT_THAT(listOf(std::span(GameData::readRankingScores()).first(5)), ElementsAre(3, 2, 1, 4, 5));
}

TEST_F(GameDataTest, OnlyTheFirstPassOfATournamentOpensTheNextLockedOne) {
    launch();
    // The first pass of 5 opens tournament 2, the first locked one, and not 6. The repeated 5
    // changes nothing, and 14 and -1 lie outside the fourteen tournaments, so they are ignored.
    for (const int passed : {5, 5, 14, -1}) {
        GameData::saveWorldTourHasPass(passed);
    }
    EXPECT_THAT(GameData::readWorldTourLock(), ElementsAre(-1, -1, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1));
}

TEST_F(GameDataTest, ItemStatesFollowTheirTransitions) {
    launch();
    struct Case {
        int state, asked, expected;
    };
    // A bought item never falls back to unowned: asking for 0 or -1 turns 1 into 2. An unbought
    // one that is worn returns to -1 when it is taken off.
    for (const auto [state, asked, expected] :
         {Case{-1, 1, 1}, {-1, 0, 0}, {0, 1, 1}, {0, -1, -1}, {1, 0, 2}, {1, -1, 2}, {2, 1, 1}, {2, 0, 2}}) {
        // Writes the state directly, so that each case starts where it says and not where the
        // previous one ended.
        settings::setInt("MAN_STORE_CAP3", state);
        GameData::saveManCapEquip(3, asked);
        EXPECT_EQ(GameData::readManCapEquip()[3], expected) << state << " asked for " << asked;
    }

    settings::setInt("MAN_STORE_CAP1", 1);
    settings::setInt("MAN_STORE_CAP2", 0);
    GameData::saveManCapEquip(7, 1);
    // The caps run from 0 to 6, so the save for 7 is ignored. The reset clears only cap 2, which
    // was worn unbought; cap 1 stays bought, and cap 3 keeps the 2 from the last case above.
    GameData::ResetManCapEquip();
    EXPECT_THAT(GameData::man_store_cap, ElementsAre(-1, 1, -1, 2, -1, -1, -1));
}

TEST_F(GameDataTest, ChoosingACharacterTakesOffTheOldOutfitAndWearsTheNew) {
    launch();
    GameData::saveManRacketEquip(0, item_state::kBought);
    GameData::saveManRacketEquip(1, item_state::kBought);
    GameData::saveGirlPlayerCurrentDress(0);
    GameData::saveChooseWhichPlayer(0);
    GameData::saveChooseWhichPlayer(2);
    // There is no character 32, so this choice must leave character 2's outfit on.
    GameData::saveChooseWhichPlayer(32);

    EXPECT_THAT(GameData::readBoyPlayerCurrentDress(), ElementsAre(1, 0, -1, -1, 2, -1, 4, -1, -1, 0, 1));
    // Racket 0 is bought and worn, hence 1, while racket 1 is bought but no longer worn, hence 2.
    // The clothes and the scarf of the new outfit were never bought, so they stand at 0.
    EXPECT_THAT(listOf(GameData::readManRacketEquip()), ElementsAre(1, 2, -1, -1, -1, -1, -1));
    EXPECT_THAT(listOf(GameData::readManClothesEquip()), ElementsAre(0, -1, -1, -1, -1, -1));
    EXPECT_THAT(listOf(GameData::readManScarfEquip()), ElementsAre(-1, -1, -1, -1, 0, -1, -1));
    EXPECT_THAT(listOf(GameData::readManCapEquip()), testing::Each(-1));
    // Choosing a male character must not touch the girl's items.
    EXPECT_THAT(listOf(GameData::readGirlRacketEquip()), testing::Each(-1));
}

TEST_F(GameDataTest, OnlyItemsThatAreBothWornAndBoughtGiveBonuses) {
    launch();
    // The cap is bought but not part of the outfit, and the scarf is worn but not bought. Each
    // half alone must give nothing.
    GameData::saveManCapEquip(6, item_state::kBought);
    GameData::saveManScarfEquip(1, item_state::kWornUnbought);
    EXPECT_EQ(Store::SetPlayerDifficulty().playerAddForce, 0);
    EXPECT_EQ(Store::SetPlayerDifficulty().playerAddSpeed, 0);

    GameData::saveManRacketEquip(6, item_state::kBought);
    GameData::saveManClothesEquip(5, item_state::kBought);
    EXPECT_FLOAT_EQ(Store::SetPlayerDifficulty().playerAddForce, 0.375f);
    EXPECT_FLOAT_EQ(Store::SetPlayerDifficulty().playerAddSpeed, 0.375f);

    // From here the girl's outfit counts, so the man's bonuses must drop out: force falls from
    // 0.375 to 0.08.
    GameData::saveIsBoyPlaying(kOff);
    GameData::saveGirlPlayerCurrentDress(GirlDress{1, 13, 1, 1, 1, 4, 3});
    GameData::saveGirlCapEquip(1, item_state::kBought);
    GameData::saveGirlScarfEquip(1, item_state::kBought);
    GameData::saveGirlClothesEquip(4, item_state::kBought);
    EXPECT_FLOAT_EQ(Store::SetPlayerDifficulty().playerAddForce, 0.08f);
    // Bonuses of several pieces add up, here to 0.465.
    EXPECT_FLOAT_EQ(Store::SetPlayerDifficulty().playerAddSpeed, 0.09f + 0.375f);
}

TEST_F(GameDataTest, TheTourResetKeepsWhatTheFullResetClears) {
    launch();
    GameData::savePlayerSumCoin(5);
    GameData::saveMusic(kOff);
    GameData::saveHasTrainning(true);
    GameData::trainingStep = 3;
    GameData::saveManRacketEquip(0, item_state::kBought);
    GameData::saveAICurrentScores({1, 2, 3});
    // Passing a tournament also opens a locked one, so the check of the locks below has something
    // to restore.
    GameData::saveWorldTourHasPass(0);
    GameData::saveWorldTourWinChampion(0);
    GameData::saveWorldTourSaveState(4, tour_save::kDraw);

    // Must clear the scores, locks, passes, titles and the saved draw, but leave coins, items and
    // settings alone.
    GameData::ResetWorldTourGameData();
    EXPECT_THAT(GameData::readAICurrentScores(), testing::Each(0));
    EXPECT_THAT(GameData::readWorldTourLock(), ElementsAreArray(GameData::WORLD_TOUR_LOCK_DEFAULT_VALUE));
    EXPECT_EQ(GameData::readWorldTourHasPass()[0], kOff);
    EXPECT_EQ(GameData::readWorldTourWinChampion()[0], kOff);
    EXPECT_EQ(GameData::readWorldTourSaveState(4), tour_save::kNothing);
    EXPECT_EQ(GameData::readPlayerSumCoin(), 5);
    EXPECT_EQ(GameData::readManRacketEquip()[0], item_state::kBought);
    EXPECT_TRUE(GameData::readHasTranning() && !GameData::readMusic());

    // Runs after the tour reset, so the coins, the racket and the switches checked above as kept
    // are the same ones that must now return to their defaults.
    GameData::ForResetAllData();
    EXPECT_EQ(GameData::readPlayerSumCoin(), 350000);
    EXPECT_EQ(GameData::readManRacketEquip()[0], item_state::kNotOwned);
    EXPECT_TRUE(!GameData::readHasTranning() && GameData::readMusic());
    // The training step was set directly on its static field, so the full reset has to clear the
    // field itself and not just stored values.
    EXPECT_EQ(GameData::trainingStep, 0);
}

}  // namespace
}  // namespace tennis
