/*
 * Checks two planning decisions directly, without letting the ball fly: which hand and stand point
 * a side picks for its stroke, and where it goes to recover after one. Each table is written once
 * and run for both sides, with distances turned or depths mirrored to suit the side. Both
 * functions return their plan, while the stroke method and spin they depend on are set on the side
 * beforehand.
 */
#include "match/players/run_planning.h"

#include "match_test.h"

namespace tennis {
namespace {

using enum StandArea;
using Space = TennisSpace;

class RunPlanning : public MatchTest {
protected:
    void SetUp() override { startWithFreeBall(); }

    // The same depth on the side's own half.
    static float depthFor(const Side& side, float playerZ) {
        // Mirrors the depth at the net: 3 m beyond it for the player becomes 3 m before it for the
        // opponent.
        return side.isPlayer() ? playerZ : 2 * Space::kNetZ - playerZ;
    }
};

TEST_F(RunPlanning, TheHandFollowsTheBallsSideAndBothHandsNeedTimeToSpare) {
    struct Case {
        float toTheLeft, ballSpeed;
        RunMode mode;
    };
    // The ball starts from the same place each time, so at speed 10 it leaves three times as long
    // as at 30, enough for the two-handed stroke.
    const Case cases[]{{3, 10, RunMode::DOUBLE_LEFT_HAND_AFTER_LAND},
                       {3, 30, RunMode::LEFT_HAND_AFTER_LAND},
                       {-3, 10, RunMode::DOUBLE_RIGHT_HAND_AFTER_LAND},
                       {-3, 30, RunMode::RIGHT_HAND_AFTER_LAND}};
    ball().setPosition(Space::middleMiddle);
    for (Side* side : kBothSides) {
        side->hitMethod = HitMethod::AFTER_LAND;
        for (const Case& each : cases) {
            // Left depends on the way a side faces. Where towardsNet is -1, three metres to the
            // left is x = 3; for the other side it is x = -3.
            const Vec3 way{-each.toTheLeft * side->tuning.towardsNet, 0, 0};
            const Vec3 velocity{0, 0, -each.ballSpeed * side->tuning.towardsNet};
            const StrokeRun run = chooseStroke(*side, side->position(), side->position() + way, velocity);
            EXPECT_EQ(run.mode, each.mode);
            // It stops a racket's length short of the ball.
            EXPECT_THAT(run.standPoint, IsNear(side->position() + way * (2 / 3.f), 0.25f));
        }
    }
}

TEST_F(RunPlanning, RecoveryHoldsItsDepthUnlessTooDeepOrOnTheWayIn) {
    struct Case {
        float fromZ;
        bool sliced;
        float toZ;
        StandArea area;
    };
    // From 22 the slice alone decides between holding the depth and going in to 15; from 20 or 17
    // a side goes in without one.
    const Case cases[]{{28.5f, false, 26.5f, BOTTOM_USE_AFTER_LAND},
                       {26, false, 26, BOTTOM_USE_AFTER_LAND},
                       {24, true, 24, CLOSE_BOTTOM_USE_AFTER_LAND_OR_VOLLEY},
                       {22, false, 22, FAR_FROM_BOTTOM_USE_VOLLEY_OR_AFTER_LAND},
                       {22, true, 15, CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND},
                       {20, false, 15, CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND},
                       {17, false, 15, CLOSE_NET_USE_BLOCK}};
    for (Side* side : kBothSides) {
        for (const Case& each : cases) {
            side->strokeKind = each.sliced ? TennisFlyPattern::HIT_BACKSPIN : TennisFlyPattern::HIT_ZHENGPAI;
            const Recovery recovery = chooseRecovery(*side, {4, 0, depthFor(*side, each.fromZ)}, {-3, 0, 0});
            EXPECT_EQ(recovery.area, each.area) << each.fromZ;
            EXPECT_NEAR(recovery.destination.z, depthFor(*side, each.toZ), 0.35f) << each.fromZ;
            if (each.area == CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND && each.sliced) continue;  // a fixed spot
            // From the back it covers the cross-court reply, and at the net the line.
            EXPECT_EQ(recovery.destination.x > Space::kCentreX, each.toZ > 15) << each.fromZ;
        }
    }
}

}  // namespace
}  // namespace tennis
