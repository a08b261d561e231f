/*
 * Questions the computer opponent's decision code many times over and counts the answers, since
 * its spins, aim, serve faults and misses vary from call to call. Each test starts from a free
 * ball in the state of running towards the player. Where strength matters, a test first stores a
 * character and a ranking and has the capacity worked out again. Results come back partly through
 * static fields, so they are read right after the call that sets them.
 */
#include <map>

#include "match/physics/tennis_hit_force.h"
#include "match/players/ai_player_difficulty.h"
#include "match_test.h"

namespace tennis {
namespace {

using enum TennisFlyPattern;
using Difficulty = AIPlayerDifficulty;

class Opponent : public MatchTest {
protected:
    void SetUp() override {
        startWithFreeBall();
        TennisState::SetCurrentState(TennisState::TENNIS_STATE_IS_RUNNING_TO_ME);
    }

    // InitAICapacity takes no arguments, so the character and its ranking must be stored before it
    // runs.
    static void meet(int character, int worldRanking) {
        GameData::saveCurrentAIDressNumber(character);
        GameData::scoresRanking[character] = worldRanking;
        GameData::saveRankingScores();
        Difficulty::InitAICapacity();
    }

    // A spin that never came up has no entry, so comparing the whole map also proves that no other
    // kind was chosen.
    static std::map<TennisFlyPattern, int> nextTenSpins() {
        std::map<TennisFlyPattern, int> counts;
        for (int stroke = 0; stroke < 10; ++stroke) {
            ++counts[Difficulty::GetAIPlayerHitMethod(Vec3(0))];
        }
        return counts;
    }
};

TEST_F(Opponent, TakesItsLevelFromTheRankingAndItsSpeedFromTheRoster) {
    for (const auto& [place, level] : {std::pair(1, 10), {2, 10}, {3, 9}, {29, 1}, {32, 1}}) {
        meet(0, place);
        EXPECT_EQ(Difficulty::AIDifficulty, level) << place;
    }
    // The last meeting of the loop, character 0 at place 32, is still in force. It has level 1 and
    // yet runs faster than character 31 at place 1.
    EXPECT_FLOAT_EQ(Difficulty::runSpeed, 4.9175f);
    meet(31, 1);
    EXPECT_FLOAT_EQ(Difficulty::runSpeed, 4.3f);
}

TEST_F(Opponent, MixesItsSpinsButNeverAnswersASliceWithOne) {
    meet(31, 32);
    EXPECT_EQ(nextTenSpins(),
              (std::map<TennisFlyPattern, int>{{HIT_BACKSPIN, 2}, {HIT_ZHENGPAI, 5}, {HIT_TOPSPIN, 3}}));
    playerSide.strokeKind = HIT_BACKSPIN;
    EXPECT_EQ(nextTenSpins()[HIT_BACKSPIN], 0);
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_PLAYER_HAS_SERVE);
    EXPECT_EQ(nextTenSpins()[HIT_ZHENGPAI], 10);
}

TEST_F(Opponent, AimsAwayFromAWidePlayerAndErrsMoreUnderPaceButNeverTwiceRunning) {
    playerSide.body->setPosition({4, 0, 26});
    const auto errorsIn1000 = [](float ballSpeed) {
        int errors = 0;
        bool wasOut = true;
        for (int stroke = 0; stroke < 1000; ++stroke) {
            const Vec3 target = Difficulty::GetAIPlayerLandPositionDepandHitMethod(HIT_ZHENGPAI, {0, 0, -ballSpeed});
            const bool out = TennisSpace::ifPlayerOrAIPlayerHitOut(target);
            EXPECT_LT(target.x, -2);
            EXPECT_FALSE(out && wasOut && stroke > 0);
            // The assignment runs first: it keeps this result for the next stroke and is then
            // added as 0 or 1.
            errors += wasOut = out;
        }
        return errors;
    };
    EXPECT_THAT(errorsIn1000(15), testing::AllOf(testing::Gt(60), testing::Lt(150)));
    // With no two errors running, 1000 strokes can hold at most 500 of them.
    EXPECT_GT(errorsIn1000(41), 300);
}

TEST_F(Opponent, PlansServeFaultsButNeverThreeRunning) {
    meet(31, 32);
    for (const auto place : {GameRule::SERVE_PLACE_1_RIGHT, GameRule::SERVE_PLACE_2_LEFT}) {
        GameRule::serve_player = GameRule::AI_PLAYER;
        GameRule::serve_place = place;
        int faults = 0;
        int running = 0;
        for (int serve = 0; serve < 2000; ++serve) {
            Difficulty::ResetServeParameter();
            const bool out = TennisSpace::ifPlayerOrAIPlayerServeOut(Difficulty::GetAIPlayerServePlace());
            faults += out;
            running = out ? running + 1 : 0;
            ASSERT_LT(running, 3);
        }
        // 380 faults in 2000 serves is 19 in 100.
        EXPECT_NEAR(faults, 380, 70);
    }
}

TEST_F(Opponent, IsBeatenOnlyByFastBalls) {
    opponentSide.hitMethod = HitMethod::AFTER_LAND;
    for (const auto& [speed, expected] : {std::pair(29.f, 0), {34.f, 500}, {41.f, 1000}}) {
        int misses = 0;
        for (int stroke = 0; stroke < 1000; ++stroke) {
            const Impact ball{.position = {0, 1, 1}, .velocity = {0, 0, -speed}, .time = clocks::kPhysicsStep};
            TennisHitForce::GetAIPlayerRacketVelocityAndAngle({0, 0, 23}, ball, HIT_ZHENGPAI, 1);
            misses += !TennisHitForce::isHit(TennisHitForce::AIPlayerRacketAngle);
        }
        // The slow and the fast ball must give exactly 0 and 1000 misses; the middle speed is left
        // to chance and gets a tolerance of 60.
        EXPECT_NEAR(misses, expected, expected == 500 ? 60 : 0) << speed;
    }
}

}  // namespace
}  // namespace tennis
