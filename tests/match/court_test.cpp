/*
 * Checks how points on the court are sorted into zones and when a serve or a rally ball is out.
 * The verdicts depend on static state, so each test first sets the serving place or the direction
 * of flight and then asks about points just inside and just outside a limit.
 */
#include <gtest/gtest.h>

#include "match/flow/game_rule.h"
#include "match/physics/tennis_space.h"
#include "match/physics/tennis_state.h"

namespace tennis {
namespace {

using Space = TennisSpace;
using enum TennisSpace::severPosition;

TEST(Court, ARandomPointOfAZoneLiesInThatZone) {
    for (int index = 0; index <= static_cast<int>(PLACE_10); ++index) {
        const auto zone = static_cast<Space::severPosition>(index);
        // The points are random, so several are drawn from each zone.
        for (int draw = 0; draw < 20; ++draw) {
            EXPECT_EQ(Space::getTennisPostion(Space::getPositionAtDestination(zone, 0)), zone);
        }
    }
    EXPECT_EQ(Space::getTennisPostion({Space::kCentreX, 0, 1}), PLACE_13);
    EXPECT_EQ(Space::getTennisPostion({7, 0, 1}), PLACE_11);
    // A zero vector is the answer where there is no point to give.
    EXPECT_EQ(Space::getPositionAtDestination(PLACE_11, 0), Vec3(0));
    EXPECT_EQ(Space::getPositionAtDestination(PLACE_1, 1), Vec3(0));
}

TEST(Court, AServeHasToTouchTheDiagonalBox) {
    for (const auto place : {GameRule::SERVE_PLACE_1_RIGHT, GameRule::SERVE_PLACE_2_LEFT, GameRule::SERVE_PLACE_3_LEFT,
                             GameRule::SERVE_PLACE_4_RIGHT}) {
        GameRule::serve_place = place;
        const Vec3 line = GameRule::GetDestinationPoint();
        // Points away from the net, whichever half the box is in.
        const Vec3 deeper{0, 0, line.z > Space::kNetZ ? 1 : -1};
        // A ball may land slightly past the line and still touch it: 0.1 is in, 0.12 is out.
        EXPECT_FALSE(Space::ifPlayerOrAIPlayerServeOut(line + deeper * 0.1f));
        EXPECT_TRUE(Space::ifPlayerOrAIPlayerServeOut(line + deeper * 0.12f));
        // Mirrored across the centre line, the point falls into the wrong box.
        EXPECT_TRUE(Space::ifPlayerOrAIPlayerServeOut({2 * Space::kCentreX - line.x, 0, line.z}));
        EXPECT_TRUE(Space::ifPlayerOrAIPlayerServeOut(Vec3(line.x, 0, Space::kNetZ) - deeper * 0.01f));
    }
}

TEST(Court, ARallyBallIsJudgedOnTheHalfThatItFliesTo) {
    const Vec3 behindPlayer = Space::middleBottom + Vec3(0, 0, 0.115f);
    const Vec3 behindOpponent = Space::middleTop - Vec3(0, 0, 0.115f);
    EXPECT_FALSE(Space::ifPlayerOrAIPlayerHitOut(behindOpponent));

    TennisState::SetCurrentState(TennisState::TENNIS_STATE_IS_RUNNING_TO_ME);
    EXPECT_FALSE(Space::ifPlayerOrAIPlayerHitOut(behindPlayer));
    // This point lies on the other half, so it is out for a ball flying towards the player.
    EXPECT_TRUE(Space::ifPlayerOrAIPlayerHitOut(Space::middleSecondTop));

    TennisState::SetCurrentState(TennisState::TENNIS_STATE_IS_RUNNING_TO_AI);
    EXPECT_TRUE(Space::ifPlayerOrAIPlayerHitOut(behindOpponent));
    EXPECT_FALSE(Space::ifPlayerOrAIPlayerHitOut(Space::leftSecondTop + Vec3(0.1f, 0, 0)));
    EXPECT_TRUE(Space::ifPlayerOrAIPlayerHitOut(Space::leftSecondTop + Vec3(0.12f, 0, 0)));
}

}  // namespace
}  // namespace tennis
