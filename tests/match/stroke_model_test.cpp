/*
 * Checks the stroke calculations one stage at a time: swipe to spin and target, contact to racket
 * angle and force, launch to landing point, and incoming flight to the receiver's plan. Many
 * functions under test take part of their input from static state, such as the last swipe, a
 * side's hit method or the current spin, and leave extra results there. Tests therefore set that
 * state just before a call and read it just after. Most compare against fixed numbers or a
 * predicted landing; some let the ball really fly.
 */
#include "match/flow/launch.h"
#include "match/physics/ballistics.h"
#include "match/physics/physics_calculate.h"
#include "match/physics/tennis_hit_force.h"
#include "match/players/ai_player_difficulty.h"
#include "match_test.h"

namespace tennis {
namespace {

using enum TennisFlyPattern;
using Force = TennisHitForce;
using Space = TennisSpace;

class StrokeModel : public MatchTest {
protected:
    void SetUp() override {
        startWithFreeBall();
        // The aim and the racket angle depend on the hit method, so both sides start with the
        // ground stroke, and tests of other strokes replace it.
        playerSide.hitMethod = opponentSide.hitMethod = HitMethod::AFTER_LAND;
    }

    // Zero degrees is straight up the screen and positive angles lean right. An inch is 160
    // pixels, so 3 inches at 0 degrees is a move of {0, 480}.
    static void swipe(float degrees, float inches, float seconds = 0.2f) {
        const Vec3 way = Vec3(sinDegrees(degrees), cosDegrees(degrees), 0) * inches * 160.f;
        Gesture::finger_para.SetFingerPara(Vec3(0), way, seconds);
    }

    static Vec3 landingOf(Vec3 position, Vec3 velocity) {
        return PhysicsCalculate::PredictTennisLandPosition(position, velocity);
    }

    // Lets the ball fly until it passes the receiver at this depth, and tells where it did.
    Vec3 flyTo(const Side& receiver, float z) {
        Vec3 before = ball().position();
        // The ball must start short of the depth: before is refreshed only while it has not yet
        // passed, and so ends up as the last position on the near side.
        runUntil(
            [&] {
                if (receiver.behind(ball().position().z, z) >= 0) return true;
                before = ball().position();
                return false;
            },
            "the ball to pass");
        const Vec3 after = ball().position();
        // The tick rarely ends exactly at z, so the crossing is interpolated. With z = 20.1
        // between 20 and 20.4, the result lies a quarter of the way along.
        return glm::mix(before, after, (z - before.z) / (after.z - before.z));
    }
};

TEST_F(StrokeModel, TheSwipeChoosesTheSpin) {
    // A move of 0.15 inches is still a touch. Among the longer ones, downwards gives a slice, and
    // upwards a lean to the left gives topspin while the same lean to the right does not.
    const std::tuple<float, float, TennisFlyPattern> cases[]{
        {0, 0.15f, HIT_TOUCH_NO_MOVE}, {180, 3, HIT_BACKSPIN}, {-20, 3, HIT_TOPSPIN}, {20, 3, HIT_ZHENGPAI}};
    for (const auto& [degrees, inches, kind] : cases) {
        swipe(degrees, inches, 0.25f);
        EXPECT_EQ(Force::GetTennisFlyPattern(), kind) << degrees;
    }
}

TEST_F(StrokeModel, TheSwipeAimsTheStroke) {
    struct Case {
        std::string_view what;
        float ballX, degrees, inches;
        Vec3 target;
    };
    // On this screen a flat swipe of 1.5 inches neither lengthens nor shortens the stroke.
    const Case cases[]{
        {"straight from the middle", Space::kCentreX, 0, 1.5f, {Space::kCentreX, 0, 3.2834f}},
        {"twice as long", Space::kCentreX, 0, 3, {Space::kCentreX, 0, 0.541f}},
        {"a tap from the side", 4, 0, 0, {Space::kCentreX, 0, 6.701f}},
        {"into the near left corner", 4, -45, 1.5f, {4.3806f, 0, 2.7834f}},
        {"short down the right line", -3, 69.99f, 1.5f, {-3.2378f, 0, 7.4405f}},
        {"to the left from the middle", 1, -40, 1.5f, {2.685f, 0, 3.861f}},
        {"across, deep", 4, 30, 1.5f, {-1.671f, 0, 4.425f}},
        {"across, wide", 4, 52, 1.5f, {-2.833f, 0, 5.846f}},
        {"across, widest", 4, 75, 1.5f, {-2.871f, 0, 5.93f}},
    };
    for (const Case& each : cases) {
        swipe(each.degrees, each.inches);
        EXPECT_THAT(Force::rallyTarget(HIT_ZHENGPAI, {each.ballX, 1, 26}), IsNear(each.target, 0.01f)) << each.what;
    }
}

TEST_F(StrokeModel, SlicesAndBlocksHaveTheirOwnAim) {
    for (const auto& [degrees, target] :
         {std::pair(-30.f, Vec3(2.721f, 0, 3.882f)), {-52, {3.821f, 0, 4.847f}}, {-75, {4.052f, 0, 5.166f}}}) {
        // Taking the angle from 180 turns the swipe downwards but keeps its sideways share: -30
        // becomes 210, which leans left just as much.
        swipe(180 - degrees, 2 + AIPlayerDifficulty::BackspinFingerLengthAdd);
        EXPECT_THAT(Force::rallyTarget(HIT_BACKSPIN, {-3, 1, 26}), IsNear(target, 0.01f)) << degrees;
    }
    // From here on the same aiming is tried as a block, from much closer to the net.
    playerSide.hitMethod = HitMethod::BLOCK;
    for (const auto& [degrees, target] : {std::pair(30.f, Vec3(-1.803f, 0, 4.86f)), {-79.5f, {4.052f, 0, 9.027f}}}) {
        swipe(degrees, 1.7f);
        EXPECT_THAT(Force::rallyTarget(HIT_ZHENGPAI, {2, 1, 15}), IsNear(target, 0.01f)) << degrees;
    }
}

TEST_F(StrokeModel, TheSwipeSweepsTheServiceBoxAndGoesWideBeyondItsLimits) {
    using enum GameRule::servePlace;
    // Turning the swipe to the right lowers x throughout. The angles of 30 and -30 lie inside the
    // limits of -60 and 60 passed below; 70, 75 and -75 lie outside them.
    const std::tuple<GameRule::servePlace, float, float> cases[]{
        {SERVE_PLACE_3_LEFT, -75, 0.9705f},  {SERVE_PLACE_3_LEFT, 30, -2.1732f},  {SERVE_PLACE_3_LEFT, 70, -4.0878f},
        {SERVE_PLACE_4_RIGHT, -75, 5.1306f}, {SERVE_PLACE_4_RIGHT, -30, 3.3156f}, {SERVE_PLACE_4_RIGHT, 75, 0.0705f}};
    TennisScript::SetCurrentHitMethod(HIT_SERVE_ZHENGPAI);
    for (const auto& [place, degrees, x] : cases) {
        GameRule::serve_place = place;
        swipe(degrees, 1.2f + AIPlayerDifficulty::zhengPaiServeFingerLengthAdd);
        EXPECT_THAT(
            PhysicsCalculate::PlayerGetServePosition(-60, 60, Gesture::finger_para.direction, {1, 3, 26}, {0, 0, 8}),
            IsNear(Vec3(x, 0, 8), 0.01f))
            << degrees;
    }
    EXPECT_GT(Force::serveTarget({1, 1.7f, 26}, {0, 0, 8}).z, 12);  // met too low to reach the aim
}

TEST_F(StrokeModel, GoingForTheLineMissesNowAndThenButNeverMoreThanOneInTen) {
    swipe(-80, 1.5f);
    int outs = 0;
    for (int stroke = 1; stroke <= 500; ++stroke) {
        // Only the side line nearest the aim is tested, since the swipe of -80 degrees sends the
        // ball to the left.
        outs += Force::rallyTarget(HIT_ZHENGPAI, {4, 1, 26}).x > Space::leftSecondTop.x;
        // Holds after every stroke, not just at the end: the first miss cannot come before the
        // tenth stroke, nor the second before the twentieth.
        ASSERT_LE(outs * 10, stroke);
    }
    // The limit allows 50 misses in 500 strokes; more than half of that must really occur, so a
    // stroke that never misses fails too.
    EXPECT_GT(outs, 25);
}

TEST_F(StrokeModel, FaceAnglesFollowHeightAndDepth) {
    const Vec3 deep{0, 0, 3};
    // A ball met at 0.2 m gets an angle of 0, while the higher contacts below give angles in the
    // eighties.
    EXPECT_EQ(Force::ZhengPaiSetAngle({0, 0.2f, 26}, deep, {0, 0, 26}, Vec3(0), false), 0);
    EXPECT_NEAR(Force::ZhengPaiSetAngle({0, 1.1f, 26}, {0, 0, 6}, {0, 0, 26}, Vec3(0), false), 85.7f, 0.01f);
    EXPECT_NEAR(Force::ZhengPaiSetAngle({0, 2, 26}, deep, {0, 0, 26}, Vec3(0), false), 85, 0.01f);
    EXPECT_NEAR(Force::TopspinSetAngle({0, 1.22f, 22}, deep), 83.5f, 0.01f);
    EXPECT_NEAR(Force::BackspinSetAngle({0, 2.8f, 5}, {0, 0, 17}), 89.3f, 0.01f);
    EXPECT_NEAR(Force::VolleySetAngle({0, 1.2f, Space::kNetZ}, Vec3(0)), 84.5f, 0.01f);
    EXPECT_NEAR(Force::BlockSetAngle({0, 2.8f, Space::kNetZ}), 95, 0.01f);

    // The call also writes the timing into bestHitTime, so each timing check has to follow its own
    // call: 0 for the good height, -1 for the low one.
    EXPECT_EQ(Force::ServeZhengpaiSetAngle({0, 3.3f, 26}, Vec3(0)), Force::serveBestAngle);
    EXPECT_EQ(Gesture::bestHitTime, 0);
    EXPECT_EQ(Force::ServeZhengpaiSetAngle({0, 1.7f, 26}, {0, 2, 0}), 90);
    EXPECT_EQ(Gesture::bestHitTime, -1);
    EXPECT_EQ(Force::ServeBackspinSetAngle({0, 1.5f, 26}, {0, -2, 0}), 0);
}

// Aimed across the net away from its middle, where the net hangs lower, the player's face opens less, whatever the
// stroke; the opponent's opens less on its ground strokes only.
TEST_F(StrokeModel, TheNetSagsTowardsThePosts) {
    // One call leaves both the angle and the target in static fields; they are copied out together
    // before the next call overwrites them.
    const auto playerAngle = [](HitMethod method, float sag) {
        playerSide.hitMethod = method;
        RacketModel::subAngleNet = sag;
        const Impact ball{.position = {2, 1.3f, 20}, .velocity = {0, 0, 15}, .time = clocks::kPhysicsStep};
        Force::GetPlayerRacketVelocityAndAngle(ball, HIT_ZHENGPAI, 1, Vec3(0));
        return std::pair(Force::playerRacketAngle, Force::longestPosition);
    };
    // The opponent strikes from x = 2 and aims at x = -3, so the ball crosses the net at a slant.
    // Only the sag differs between two calls with the same method.
    const auto opponentAngle = [](HitMethod method, float sag) {
        opponentSide.hitMethod = method;
        RacketModel::subAngleNet = sag;
        const Impact ball{.position = {2, 1.3f, 7}, .velocity = {0, 0, -15}, .time = clocks::kPhysicsStep};
        Force::GetAIPlayerRacketVelocityAndAngle({-3, 0, 23}, ball, HIT_ZHENGPAI, 1);
        return Force::AIPlayerRacketAngle;
    };
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_IS_RUNNING_TO_ME);
    TennisState::SetCurrentState(TennisState::TENNIS_STATE_IS_RUNNING_TO_ME);
    swipe(0, 1.5f);
    for (const HitMethod method :
         {HitMethod::AFTER_LAND, HitMethod::BLOCK, HitMethod::VOLLEY, HitMethod::HIGH_PRESSURE_HIGH}) {
        const auto [level, levelTarget] = playerAngle(method, 0);
        const auto [sagging, saggingTarget] = playerAngle(method, 10);
        // The two angles can be compared only if both strokes had the same target, so the test
        // stops here otherwise.
        ASSERT_EQ(levelTarget, saggingTarget);
        // Makes sure that a real angle was set before its drop is measured.
        EXPECT_GT(level, 1) << static_cast<int>(method);
        EXPECT_LT(sagging, level - 0.5f) << static_cast<int>(method);

        const float opponentLevel = opponentAngle(method, 0);
        EXPECT_GT(opponentLevel, 1) << static_cast<int>(method);
        const float opponentDrop = opponentLevel - opponentAngle(method, 10);
        if (method == HitMethod::AFTER_LAND) {
            EXPECT_GT(opponentDrop, 0.5f);
        } else {
            // The opponent's other strokes must ignore the sag entirely, so the difference is
            // compared with exactly 0.
            EXPECT_EQ(opponentDrop, 0) << static_cast<int>(method);
        }
    }
}

TEST_F(StrokeModel, AnUprightFaceSendsBackAShareOfTheSpeed) {
    // With a contact time of 1 the force can be added straight to the velocity, which is what the
    // helper below does.
    const Impact ball{.velocity = {2, 0, 20}, .time = 1};
    const auto leaves = [&ball](Vec3 force) { return ball.velocity + force; };
    EXPECT_THAT(leaves(Force::PlayerSimulateTheTennisAntimissileWithoutLossingEnergy(ball, 90)),
                IsNear(Vec3(-2, 0, -20), 1e-3f));
    // Half the speed comes back, so {2, 0, 20} leaves as {-1, 0, -10}. In the next check the share
    // is 0.3 and the sideways part is cancelled, which leaves {0, 0, -6}.
    EXPECT_THAT(leaves(Force::PlayerSimulateTheTennisAntimissileWithLossingEnergy(ball, 90, 0.5f)),
                IsNear(Vec3(-1, 0, -10), 1e-3f));
    EXPECT_THAT(
        leaves(Force::PlayerSimulateTheTennisAntimissileWithLossingEnergyAndCancelXaxisVelocity(ball, 90, 0.3f)),
        IsNear(Vec3(0, 0, -6), 1e-3f));
    // A share above 1 gives no force at all, and neither does a push of the opponent's racket away
    // from the net.
    EXPECT_EQ(Force::AIPlayerSimulateTheTennisAntimissileWithLossingEnergy(ball, 90, 1.1f), Vec3(0));
    EXPECT_EQ(Force::GetTheSupportForceFromAIPlayerHitForce({0, 0, -5}, 90, 1), Vec3(0));
    // Only the part of the push along z counts: -5 times 2 gives -10, and the two ones vanish.
    EXPECT_THAT(Force::PlayerCalculateTheTorque({1, 1, -5}, 90, 2), IsNear(Vec3(0, 0, -10), 1e-3f));
}

TEST_F(StrokeModel, TheSolvedSwingLandsTheBallOnItsTarget) {
    for (const Side* side : kBothSides) {
        const float forwards = side->tuning.towardsNet;
        const Vec3 target{1, 0, Space::kNetZ + 9 * forwards};
        // The ball comes in from the other side with some sideways and upward speed, so the swing
        // has to make up for both.
        TennisScript::release({1, 1.1f, Space::kNetZ - 12 * forwards}, {3, 2, -15 * forwards});
        Launch launch(ball(), clocks::kPhysicsStep);
        const RacketFace face(side->tuning.who, 84);
        launch.addRebound(face);
        // The swing is solved for the spot wanted, with gravity and the racket's mass, after the
        // rebound has been added to the same launch.
        launch.addSwing(face, face.velocityToReach(target, launch.impact(), kGravity, kRacketMass));
        // Puts the result on the ball. No tick follows, so the landing is predicted from the very
        // start of the flight.
        launch.apply();
        EXPECT_THAT(landingOf(ball().position(), ball().velocity), IsNear(target, 0.01f));
    }
}

TEST_F(StrokeModel, AStrokeTooFastOrTooSteepIsTamedAndStillLands) {
    const Vec3 target{-2, 0, 4};
    // The first velocity is too fast, 55 against the limit of 40; the second is too steep, rising
    // at 12 where no more than 8 is accepted.
    for (const Vec3& wild : {Vec3(0, 1, -55), Vec3(0, 12, -9)}) {
        TennisScript::release({1, 1.1f, 26}, {0, 0, 15});
        Launch launch(ball(), clocks::kPhysicsStep);
        launch.follow(wild);
        launch.limit(target, -40);
        EXPECT_GE(launch.velocity().z, -40.01f);
        EXPECT_LE(launch.velocity().y, 8.01f);
        // The launch is never applied to the ball, so its velocity is read from the launch itself.
        // Limiting must find a new path to the target, not merely cut the speed.
        EXPECT_THAT(landingOf(ball().position(), launch.velocity()), IsNear(target, 0.01f));
    }
}

TEST_F(StrokeModel, APerfectStrokeSkimsTheNet) {
    const Vec3 from{Space::kCentreX, 1, 26};
    const Vec3 target{Space::kCentreX, 0, 4};
    const Vec3 planned = PhysicsCalculate::UseBestHitTimeToDecidePassNetHigh(0, from, target, {0, 6, -18});
    // Both the distance and the speed along z are negative for the player's stroke, so the time
    // comes out positive.
    const float toNet = (Space::kNetZ - from.z) / planned.z;
    EXPECT_NEAR(PhysicsCalculate::GetThePositionWithTimeAndVelocity(planned, from, toNet).y, 1.1158f, 0.005f);
    EXPECT_THAT(landingOf(from, planned), IsNear(target, 0.02f));
    // Start and target are the same point here, which leaves no distance to divide by; the answer
    // has to be a plain zero.
    EXPECT_EQ(PhysicsCalculate::GetAIPlayerVelocityPassNetPositionAndReachDestination(from, from, from), Vec3(0));
}

TEST_F(StrokeModel, TimingIsRatedByTheBallsDistance) {
    playerSide.run.destination = {0, 0, 25.7f};
    // Measured against the stand at 25.7: 0.4 m past it is perfect, 1.45 m short rates 0.5 and 3.7
    // m short rates 0. From 22 to 21 the rating falls by 0.1; at that rate z = 10 would give -1.2,
    // but it stops at -1.
    for (const auto& [z, ratio] : {std::pair(26.1f, 1.f), {24.25f, 0.5f}, {22, 0}, {21, -0.1f}, {10, -1}}) {
        ball().setPosition({0, 1, z});
        PhysicsCalculate::SetPlayerBestHitTimeRadio();
        EXPECT_NEAR(Gesture::bestHitTime, ratio, 1e-3f) << z;
    }
}

TEST_F(StrokeModel, WhereTheReceiverStandsDecidesTheStroke) {
    struct Case {
        std::string_view what;
        float standsFromNet;
        Vec3 velocity;  // z towards the receiver
        HitMethod method;
        HitMethod byTrainer;  // the opponent's in the training match
    };
    // The same drive is answered differently by depth: after the bounce from the baseline, as a
    // block close to the net. The trainer changes the block and the volley into ground strokes but
    // still smashes the lob and lets the wide ball go.
    const Case cases[]{
        {"a drive, from the baseline", 12.5f, {0, 3.5f, 22}, HitMethod::AFTER_LAND, HitMethod::AFTER_LAND},
        {"a drive, at the net", 1.3f, {0, 3.5f, 22}, HitMethod::BLOCK, HitMethod::AFTER_LAND},
        {"a deep drive, from mid-court", 8.5f, {0, 3.5f, 24}, HitMethod::VOLLEY, HitMethod::AFTER_LAND},
        {"a lob", 5, {0, 8, 12}, HitMethod::HIGH_PRESSURE_HIGH, HitMethod::HIGH_PRESSURE_HIGH},
        {"far wide", 12.5f, {9, 3.5f, 22}, HitMethod::NULL_, HitMethod::NULL_},
    };
    // The training match plans as any other, except that the trainer lets each ball of the lessons bounce.
    for (const auto mode : {GameRule::QUICK_PLAYER, GameRule::TRANNING}) {
        GameRule::SaveGameMode(mode);
        for (Side* side : kBothSides) {
            const float away = -side->tuning.towardsNet;
            const bool trains = GameRule::isTraining() && !side->isPlayer();
            for (const Case& each : cases) {
                // Cleared so that the method checked below is the one planReturn chose, not one
                // left by the previous case.
                side->hitMethod = HitMethod::NULL_;
                side->body->setPosition({0, 0, Space::kNetZ + each.standsFromNet * away});
                const Vec3 point =
                    Force::planReturn(*side, each.velocity * Vec3(1, 1, away), {1, 1, Space::kNetZ - 12 * away});
                EXPECT_EQ(side->hitMethod, trains ? each.byTrainer : each.method)
                    << each.what << (GameRule::isTraining() ? ", in training" : "")
                    << (side->isPlayer() ? ", by the player" : ", by the opponent");
                // Even for a ball that is let go, the planned point stays on the receiver's own
                // half, more than a metre from the net.
                EXPECT_GT(side->behind(point.z, Space::kNetZ), 1) << each.what;
            }
        }
    }
}

TEST_F(StrokeModel, TheBallPassesThePlannedPointAtTheHeightOfTheStroke) {
    struct Case {
        std::string_view what;
        TennisFlyPattern kind;
        Vec3 velocity;  // z towards the receiver
        Vec2 stand;     // x, and metres from the net
        Vec2 heights;
        bool afterFall = false;
    };
    // The pair at the end is the lowest and highest contact allowed, from 0.4 m for the volley to
    // 3.2 m for the smash. Only the short ball is meant to be taken after it has begun to fall
    // again.
    const Case cases[]{
        {"a drive on the rise", HIT_ZHENGPAI, {1, 4.5f, 17}, {1.5f, 10.5f}, {1, 1.25f}},
        {"topspin on the rise", HIT_TOPSPIN, {-1, 4.5f, 19}, {0, 12}, {1, 1.25f}},
        {"a slice", HIT_BACKSPIN, {1, 4, 18}, {1.5f, 12}, {1, 1.25f}},
        {"a short ball on the fall", HIT_ZHENGPAI, {0, 4.5f, 13}, {-3.5f, 13}, {0.9f, 1.25f}, true},
        {"a volley", HIT_ZHENGPAI, {1, 3.5f, 24}, {1, 5.5f}, {0.4f, 1.7f}},
        {"a smash", HIT_ZHENGPAI, {0.5f, 8, 12}, {1, 5}, {2.55f, 3.2f}},
    };
    for (Side* side : kBothSides) {
        const float away = -side->tuning.towardsNet;
        for (const Case& each : cases) {
            side->body->setPosition({each.stand.x, 0, Space::kNetZ + each.stand.y * away});
            sendBall(rivalOf(side->tuning.who), {1, 1, Space::kNetZ - 11 * away}, each.velocity * Vec3(1, 1, away));
            // The spin bends the flight, so it has to be set before the plan is made and stays in
            // force while the ball flies.
            TennisScript::SetCurrentHitMethod(each.kind);
            const Vec3 planned = Force::planReturn(*side, ball().velocity, ball().position());
            // The plan is made from the first instant of the flight; now the simulated ball,
            // bounce included, shows whether it passes there.
            const Vec3 passed = flyTo(*side, planned.z);
            EXPECT_NEAR(passed.x, planned.x, 0.1f) << each.what;
            EXPECT_GE(passed.y, each.heights[0]) << each.what;
            EXPECT_LE(passed.y, each.heights[1]) << each.what;
            EXPECT_EQ(Force::isAfterFall, each.afterFall) << each.what;
        }
    }
}

TEST_F(StrokeModel, NoFlightGivesAPlanThatIsNotFinite) {
    for (const TennisFlyPattern kind : {HIT_ZHENGPAI, HIT_TOPSPIN, HIT_BACKSPIN}) {
        TennisScript::SetCurrentHitMethod(kind);
        // These give a planner nothing to solve: a ball at rest, one dropping straight down, one
        // driven into the ground, one moving away from the opponent and one moving only sideways.
        // Dividing by their speed towards the receiver could give infinity or not a number.
        for (const Vec3& velocity : {Vec3(0), Vec3(0, -5, 0), Vec3(1, -9, -3), Vec3(0, 0, 2), Vec3(3, 0, 0)}) {
            for (const float standZ : {1.f, 4.f, 9.f, 12.5f}) {
                opponentSide.body->setPosition({0, 0, standZ});
                EXPECT_TRUE(isFinite(Force::planReturn(opponentSide, velocity, {0, 0.3f, 20})));
            }
            // Starting below the ground without upward speed, the ball has no landing ahead of it,
            // so the root of the flight equation needs care.
            EXPECT_TRUE(isFinite(landingOf({0, -0.1f, 20}, velocity)));
        }
    }
}

}  // namespace
}  // namespace tennis
