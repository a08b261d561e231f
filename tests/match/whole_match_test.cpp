#include <bit>

#include "core/store.h"
#include "engine/base/files.h"
#include "engine/render/renderers.h"
#include "match/flow/match_panels.h"
#include "match/flow/tour_draw.h"
#include "match_test.h"

namespace tennis {
namespace {

using Panel = MatchPanels::ShowGameOverMode;

class WholeMatch : public MatchTest {
protected:
    // The sound that ends each game has to go by the winner of that game.
    void playToTheEnd() {
        driver->setBot(ScriptedPlayer::kGood);
        for (;;) {
            runUntil([] { return clocks::timeScale() == 0; }, "the end of a game", 900);
            const std::vector<std::string> sounds = driver->takeSounds();
            const bool lost = GameRule::fail_Player == GameRule::PLAYER;
            EXPECT_EQ(std::ranges::count(sounds, "LoseGame_1"), lost ? 1 : 0);
            if (MatchPanels::currentGameOverMode == Panel::GAME_OVER) return;
            tap("btContinue");
        }
    }

    // Of everything that moves, over half a minute of play.
    std::uint64_t playAndHash(bool drawn) {
        options.runtime.seed = 7;
        startMatch();
        driver->setBot(ScriptedPlayer::kNovice);
        std::uint64_t hash = 0;
        for (int tick = 0; tick < 1800; ++tick) {
            driver->tick();
            if (drawn && tick % 60 == 0) driver->game().draw();
            for (const Vec3& v : {ball().position(), ball().velocity, playerSide.position(), opponentSide.position()}) {
                hash = hash * 1099511628211u + std::bit_cast<std::uint32_t>(v.x + v.y + v.z);
            }
        }
        EXPECT_GT(pointsPlayed(), 0);
        return hash;
    }
};

TEST_F(WholeMatch, QuickPlayEndsWhenOneSideHasThreeGames) {
    startMatch([] {
        GameData::saveIsBoyPlaying(kOff);
        GameData::saveWorldTourMode(kGrass);
        GameRule::quickPlayerSetNumber = 5;
    });
    playToTheEnd();
    EXPECT_EQ(GameInning::of(GameRule::lastWinner).gamesBySet[0], 3);
    EXPECT_LT(GameInning::of(rivalOf(GameRule::lastWinner)).gamesBySet[0], 3);
    waitForText(GameRule::lastWinner == GameRule::PLAYER ? "YOU WIN" : "YOU LOSE");
}

TEST_F(WholeMatch, ASavedTourMatchGoesOnThroughItsTieBreak) {
    startMatch([] {
        GameRule::SaveGameMode(GameRule::WT_1000);
        GameRule::WT1000CurrentMatch = 1;
        TourDraw::playerVsAI[0] = {0, 15};
        GameData::saveCurrentAIDressNumber(15);
        GameData::saveWorldTourSaveState(0, tour_save::kMatch);
        GameData::saveWorldTourSaveGameOption(0);
        GameData::saveWorldTourSaveSmallInningPlayer(0, 6);
        GameData::saveWorldTourSaveSmallInningAI(0, 6);
        GameData::saveWorldTourSaveScoresPlayer(0, 1);
        GameData::saveWorldTourSaveIsSetDetermineVictory(0, true);
        GameData::saveWorldTourSaveAIPlayerServer(0, kOff);
        GameData::saveWorldTourStatistInfo(0, {.aces_player = 2, .aces_AI = 3});
    });
    EXPECT_EQ(GameRule::serve_place, GameRule::SERVE_PLACE_1_RIGHT);
    EXPECT_EQ(GameInning::statistics(), (MatchStatistics{.aces_player = 2, .aces_AI = 3}));
    EXPECT_EQ(GameData::readWorldTourSaveState(0), tour_save::kNothing);

    driver->setBot(ScriptedPlayer::kGood);
    runUntil([] { return GameInning::currentSetsNumber == 1; }, "the end of the tie-break", 900);
    EXPECT_EQ(GameInning::SetsStatistic_player[0] + GameInning::SetsStatistic_AI[0], 13);
    playToTheEnd();
    EXPECT_EQ(GameRule::shouldShowGameOver, GameRule::lastWinner == GameRule::AI_PLAYER);
    EXPECT_EQ(GameRule::WT1000CurrentMatch, GameRule::lastWinner == GameRule::PLAYER ? 2 : 1);
}

TEST_F(WholeMatch, PlaysOutTheSameWhetherItIsDrawnOrNot) {
    const TemporaryFolder results;
    for (const bool drawn : {false, true}) {
        inNewProcess([&] {
            std::filesystem::remove_all(dataFolder.path() / "settings.db");
            files::replace(results.path() / (drawn ? "drawn" : "undrawn"), std::to_string(playAndHash(drawn)));
            closeGame();
        });
    }
    ASSERT_TRUE(files::read(results.path() / "drawn"));
    EXPECT_EQ(files::read(results.path() / "drawn"), files::read(results.path() / "undrawn"));
}

TEST_F(WholeMatch, TheCharactersWearTheirOwnOutfits) {
    startMatch([] { GameData::saveBoyPlayerCurrentDress({0, 5, 0, 0, 2, 3, -1, -1, -1, -1, 1}); });
    const auto textureOf = [](const Side& side, std::string_view part) {
        return side.body->findDescendant(part)->require<MeshRenderer>().material->mainTexture->name();
    };
    EXPECT_EQ(textureOf(playerSide, "ClothesSleeve"), Store::clothes[5]);
    EXPECT_EQ(textureOf(playerSide, "Cap1"), Store::cap[3]);
    EXPECT_FALSE(playerSide.body->findDescendant("Cap2")->activeSelf());
    EXPECT_EQ(textureOf(opponentSide, "AI_Clothes"), Store::clothes[Store::AI_Body_limb[0][boy_slot::kClothes]]);
}

struct Venue {
    int tournament;
    int screenWidth;
};

class Training : public MatchTest, public testing::WithParamInterface<Venue> {};

// The lessons end at the last one, or with the first point that ends, as when the trainer volleys from the net.
TEST_P(Training, LeadsIntoTheRealMatch) {
    options.runtime.width = GetParam().screenWidth;
    options.runtime.height = GetParam().screenWidth * 3 / 5;
    launch([] {
        GameData::Init();
        GameData::saveWorldTourMode(GetParam().tournament);
        GameRule::SaveGameMode(GameRule::TRANNING);
    });
    driver->setBot(ScriptedPlayer::kGood);
    runUntil([] { return !GameRule::isTraining(); }, "the real match", 60);
    EXPECT_TRUE(GameData::readHasTranning());
    waitForPoint();
}

INSTANTIATE_TEST_SUITE_P(OnEverySurfaceAndScreen, Training,
                         testing::Values(Venue{0, 1280}, Venue{7, 1280}, Venue{3, 1280}, Venue{0, 640}, Venue{7, 640},
                                         Venue{3, 640}, Venue{3, 800}));

}  // namespace
}  // namespace tennis
