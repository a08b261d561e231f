/*
 * Plays single points through the running game, from the serve or from a ball placed in
 * mid-flight, and checks the calls, scores, plans and strokes that follow. A test either starts a
 * match and swipes, or starts with a free ball, sets the fields of a side by hand and sends the
 * ball with a chosen velocity. It then lets the game run until a condition holds and reads the
 * shared static state. Because that state outlives a point, several tests plant leftovers on
 * purpose and check that they do no harm.
 */
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "match/flow/main_camera.h"
#include "match/flow/match_display.h"
#include "match/physics/mesh_combine.h"
#include "match/physics/planenet.h"
#include "match/physics/tennis_hit_force.h"
#include "match/players/mover.h"
#include "match_test.h"

namespace tennis {
namespace {

using enum Contestant;
using enum TennisState::state;
using Space = TennisSpace;

constexpr Vec2 kGoodSwipe{0, 200};
// Mostly sideways, about 86 degrees off the line of the good swipe; the fault tests count on it to
// put the serve out.
constexpr Vec2 kWildSwipe{300, 20};

class Point : public MatchTest {
protected:
    // Starts the ball 0.3 m on the striker's side of the net, at 20 m/s towards the receiver, and
    // returns once the net has been touched. For a side whose towardsNet is -1, away is 1, so the
    // ball starts at a smaller z than the net and flies towards larger z.
    void clipTheNetTowards(Contestant receiver) {
        const float away = -sideOf(receiver).tuning.towardsNet;
        sendBall(rivalOf(receiver), {Space::kCentreX, 1.005f, Space::kNetZ - 0.3f * away}, {0, 0.1f, 20 * away});
        runUntil([this] { return heard("TennisCrapNet"); }, "the net cord", 1);
    }
};

TEST_F(Point, TwoFaultsLoseIt) {
    startMatch();
    serve(kWildSwipe);
    waitForText("Fault");
    EXPECT_EQ(playerSide.position().y, 0);
    // The first fault costs no point; only the second one below does.
    EXPECT_EQ(pointsPlayed(), 0);

    serve(kWildSwipe);
    EXPECT_EQ(GameRule::serve_place, GameRule::SERVE_PLACE_4_RIGHT);
    waitForText("Double Fault");
    waitForPoint();
    EXPECT_EQ(GameInning::AI_player_scores, 1);
    // Both serves belong to one point, so they count as a single first serve, and that one failed.
    // A fault leaves the fastest serve at 0.
    EXPECT_EQ(GameInning::firstServeSum_player, 1);
    EXPECT_EQ(GameInning::firstServeSuccess_player, 0);
    EXPECT_EQ(GameInning::serveFastest_player, 0);
    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("ServeFailRestartServe")));
}

TEST_F(Point, ATossLeftToDropIsTakenAgainButAnAirSwingIsAFault) {
    startMatch();
    toss();
    runUntil([] { return GameControl::gameOver; }, "the ball to drop");
    // A dropped toss ends the rally like a lost ball but must not count as a failed serve.
    EXPECT_EQ(GameRule::currentServeFailNum, 0);

    serve(kGoodSwipe, 41);
    // The ball was never struck, so the receiver has no stroke planned and must still be standing
    // in the same place when the fault is called.
    EXPECT_EQ(opponentSide.hitMethod, HitMethod::NULL_);
    const Vec3 receiver = opponentSide.position();
    waitForText("Fault");
    EXPECT_EQ(opponentSide.position(), receiver);
    EXPECT_FALSE(heard("HitTennis"));
}

TEST_F(Point, AFaultInTheLastMatchDoesNotSilenceTheFirstCall) {
    startMatch([] {
        GameData::saveNumberOfGames(kOff);
        // Planted as if an earlier match had ended on a fault; the opening call has to appear all
        // the same.
        BounceState::isServeFail = true;
    });
    waitForText("SET 1", 1);
}

TEST_F(Point, TheLastRallyDoesNotSlowTheServe) {
    startMatch();
    serve(kGoodSwipe);
    // Copied now, because the rally and the second serve overwrite the shared speed.
    const float fresh = TennisScript::currentTennisSpeed;
    EXPECT_GT(fresh, 140);

    runUntil([] { return GameControl::gameOver; }, "the end of the point");
    // Left set as a rally might leave it. The second serve must still come within 15 of the first.
    TennisHitForce::isAfterFall = true;
    serve(kGoodSwipe);
    EXPECT_NEAR(TennisScript::currentTennisSpeed, fresh, 15);
}

TEST_F(Point, AServeThatThePlayerOnlyWatchesIsALateAce) {
    startReceiving();
    waitForPoint();
    EXPECT_EQ(GameInning::aces_AI, 1);
    EXPECT_EQ(GameInning::AI_player_scores, 1);
    EXPECT_GT(GameInning::serveFastest_AI, 100);
    // Not swinging at all is rated late, even though the point also counts as an ace for the
    // opponent.
    EXPECT_EQ(MatchDisplay::hit_occasion, MatchDisplay::HitOccasion::LATE);
    waitForText("0 - 15");
}

TEST_F(Point, TheJudgeCallsEveryKindOfLanding) {
    struct Case {
        std::string_view what;
        Contestant striker;
        Vec3 position, velocity;
        Contestant loser;
    };
    // The striker loses each of these points except the one with two bounces, where the ball lands
    // in and the receiver fails to return it.
    const Case cases[]{
        {"wide", PLAYER, {5, 0.5f, 6}, {0, -2, -1}, PLAYER},
        {"into the net", PLAYER, {0, 0.7f, 15}, {0, 0, -20}, PLAYER},
        {"two bounces", PLAYER, {0, 0.5f, 10}, {0, -2, -1}, AI_PLAYER},
        {"over the back fence", AI_PLAYER, {0, 6, 30}, {0, 5, 30}, AI_PLAYER},
    };
    startWithFreeBall();
    for (const Case& each : cases) {
        waitForRally(TENNIS_STATE_PLAYER_HAS_NOT_SERVE);
        ClipControl::stopAllOf(playerSide);
        sendBall(each.striker, each.position, each.velocity);
        waitForPoint();
        EXPECT_EQ(GameRule::fail_Player, each.loser) << each.what;
    }
}

TEST_F(Point, ClayBouncesHigherAndBrakesHarder) {
    startMatch([] { GameData::saveWorldTourMode(kClay); });
    ClipControl::stopAllOf(playerSide);
    // Starting only 0.1 m up, the ball lands after about 0.01 s, so it meets the ground at nearly
    // the velocity given here.
    sendBall(PLAYER, {0, 0.1f, 8}, {5, -10, -20});
    runUntil([] { return opponentSide.ballHasBounced; }, "the bounce");
    // Sideways speed drops from 5 to 2.5, forward speed from 20 to 8, and the fall of 10 comes
    // back as a rise of 9.
    EXPECT_THAT(ball().velocity, IsNear(Vec3(2.5f, 9, -8), 0.2f));
}

TEST_F(Point, SpinBendsTheFlightAsThePlannerExpects) {
    startWithFreeBall();
    for (const auto kind : {TennisFlyPattern::HIT_TOPSPIN, TennisFlyPattern::HIT_BACKSPIN}) {
        sendBall(PLAYER, {0, 1, 25}, {1, 4, -19});
        TennisScript::SetCurrentHitMethod(kind);
        // The prediction is made before the ball moves and then compared with the point where the
        // simulated flight really ends.
        const Vec3 expected = TennisHitForce::GetLandPositionWithVelocity(ball().velocity, ball().position(), true);
        runUntil([] { return opponentSide.ballHasBounced; }, "the bounce");
        EXPECT_THAT(BounceState::collisionPoint, IsNear(expected, 0.3f));
    }
}

TEST_F(Point, ANetCordSendsThePlayerAgainWithoutCallingLate) {
    startWithFreeBall();
    playerSide.run.mode = RunMode::RIGHT_HAND_AFTER_LAND;
    playerSide.run.destination = {0, 0, 26};
    clipTheNetTowards(PLAYER);
    // A destination of zero stands for no run, so anything else means that a plan has been made.
    runUntil([] { return playerSide.run.destination != Vec3(0); }, "the new plan", 0.5);
    EXPECT_GT(ball().position().z, Space::kNetZ);
    EXPECT_EQ(TennisState::currentState, TENNIS_STATE_IS_RUNNING_TO_ME);
}

TEST_F(Point, ABallThatThePlayerLetsGoLongIsLateAllTheSame) {
    startWithFreeBall();
    const Vec3 stand = playerSide.position();
    // Set to another value first, so that LATE can only come from this point.
    MatchDisplay::hit_occasion = MatchDisplay::HitOccasion::GOOD;
    // Without spin this ball stays up for about 1.1 s and would travel more than 30 m, from z = 8
    // to about z = 40.
    sendBall(AI_PLAYER, {0, 2.5f, 8}, {0, 3, 30});
    const Vec3 plan = TennisHitForce::planReturn(playerSide, ball().velocity, ball().position());
    Mover::runToHit(playerSide, stand, plan, ball().velocity);
    waitForPoint();
    // planReturn records its choice in hitMethod, and NULL_ means the ball is let go. The player
    // therefore stays within 1 cm of his stand, and the striker loses the point although the
    // display says late.
    EXPECT_EQ(playerSide.hitMethod, HitMethod::NULL_);
    EXPECT_THAT(playerSide.position(), IsNear(stand, 0.01f));
    EXPECT_EQ(MatchDisplay::hit_occasion, MatchDisplay::HitOccasion::LATE);
    EXPECT_EQ(GameRule::fail_Player, AI_PLAYER);
}

TEST_F(Point, TheNetTakesTheSpinOffCapsTheRiseAndThrowsBackAStalledBall) {
    startWithFreeBall();
    // Each pair is the velocity before and after the contact. A rise of 7 is capped at 4 with the
    // rest unchanged; a ball crawling at 0.05 loses its sideways speed and leaves at 5.
    for (const auto& [before, after] :
         {std::pair(Vec3(1, 7, -5), Vec3(1, 4, -5)), {Vec3(1, 0, 0.05f), Vec3(0, 0, 5)}}) {
        sendBall(PLAYER, {0, 1, Space::kNetZ}, before);
        TennisScript::SetCurrentHitMethod(TennisFlyPattern::HIT_TOPSPIN);
        // The contact is reported by hand and no tick follows, so gravity cannot alter the
        // velocity and the comparison can be exact.
        findComponent<Planenet1>()->onContact({});
        EXPECT_EQ(ball().velocity, after);
        EXPECT_EQ(TennisScript::currentTennisFlyPattern, TennisFlyPattern::HIT_ZHENGPAI);
    }
}

TEST_F(Point, NoPlanOutlivesIt) {
    startWithFreeBall();
    sendBall(AI_PLAYER, {0, 3, 2}, {0, 5, 15});
    playerSide.hitMethod = HitMethod::VOLLEY;
    Mover::runToHit(playerSide, playerSide.position(), playerSide.position() - Vec3(1, 0, 0), ball().velocity);
    runUntil([] { return playerSide.canHit; }, "the player to be set");
    // Ends the point while the player is set for his volley. The old plan must not start a stroke
    // afterwards, even with a volley mode in place again.
    GameControl::gameOverSetPara();
    playerSide.run.mode = RunMode::LEFT_HAND_VOLLEY;  // as the next point's run would
    runFor(2);
    EXPECT_EQ(playerSide.animation, AnimationState::STATE_NULL);

    GameControl::ResetServePara();
    clipTheNetTowards(AI_PLAYER);
    // A net cord may take a moment to bring a new plan. Ending the point right after the cord
    // checks that a plan still due is dropped instead of filling in a destination later.
    GameControl::gameOverSetPara();
    runFor(1);
    EXPECT_EQ(opponentSide.run.destination, Vec3(0));
}

TEST_F(Point, AFingerHeldThroughTheOpponentsStrokeSwipesFromWhereItIs) {
    startReceiving();
    runUntil([] { return TennisState::AI_serve_state == TennisState::SERVE_STATE_FINISH_SERVE; }, "the swing");
    // The finger goes down during the opponent's swing and rests there until the ball is within
    // the player's reach, so the hold comes before the swipe.
    driver->touchDown(kThumb);
    waitForRally(TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE);
    driver->touchMove(kThumb + Vec2(0, -160));
    driver->touchUp();
    waitForRally(TENNIS_STATE_IS_RUNNING_TO_AI, 2);
    // The move of 160 pixels downwards measures 1, and a downward swipe gives a slice.
    EXPECT_FLOAT_EQ(Gesture::finger_para.actualLength, 1);
    EXPECT_EQ(TennisScript::currentTennisFlyPattern, TennisFlyPattern::HIT_BACKSPIN);
}

TEST_F(Point, AFastBallCannotJumpOverAnArmedPlayer) {
    startWithFreeBall();
    const Vec3 stand = playerSide.position();
    sendBall(AI_PLAYER, {0, 1, stand.z - 1.7f}, {0, 0, 60});  // 1.25 m a tick, against a reach of 0.8 m
    // These fields are normally the work of the planning and the bounce; set by hand, they leave
    // the player ready to strike at once.
    playerSide.ballHasBounced = playerSide.canHit = true;
    playerSide.hitMethod = HitMethod::AFTER_LAND;
    playerSide.run.destination = stand;
    TennisState::SetCurrentState(TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE);
    // Two ticks carry the ball 2.5 m, from 1.7 m in front of the player to 0.8 m behind him, so
    // the stroke has to come within them.
    driver->tick(2);
    // The ball came with a positive z velocity; a negative one shows that it was struck back.
    EXPECT_LT(ball().velocity.z, 0);
}

// Where the stroke does not wait for the ball, a swing that found it too low is tried again on the next tick.
TEST_F(Point, TheOpponentSwingsAgainAtABallRisingIntoReach) {
    struct Case {
        std::string_view what;
        HitMethod method;
        bool bounced;
        Vec3 fromStand, velocity;
    };
    // Rising at 1.5 m/s, a ball gains only about 0.11 m before gravity stops it, so the first case
    // peaks near 0.31 m and the second near 0.21 m.
    const Case cases[]{
        {"at the hit point, after the bounce", HitMethod::AFTER_LAND, true, {0, 0.2f, 0}, {0, 1.5f, -1}},
        {"still coming, a volley", HitMethod::VOLLEY, false, {0, 0.1f, 0.3f}, {0, 1.5f, -1}},
    };
    startWithFreeBall();
    for (const Case& each : cases) {
        waitForRally(TENNIS_STATE_PLAYER_HAS_NOT_SERVE);
        ClipControl::stopAllOf(playerSide);
        heard("HitTennis");
        const Vec3 stand = opponentSide.position();
        sendBall(PLAYER, stand + each.fromStand, each.velocity);
        opponentSide.ballHasBounced = each.bounced;
        opponentSide.canHit = true;
        opponentSide.hitMethod = each.method;
        opponentSide.strokeKind = TennisFlyPattern::HIT_ZHENGPAI;
        opponentSide.run.destination = stand;
        runUntil([] { return TennisState::currentState == TENNIS_STATE_IS_RUNNING_TO_ME; }, "the return", 1);
        EXPECT_TRUE(heard("HitTennis")) << each.what;
        EXPECT_GT(ball().velocity.z, 0) << each.what;
        // The return is played out to the end of the point, so the next case does not begin in the
        // middle of this rally.
        waitForPoint();
    }
}

TEST_F(Point, AStrokeThatWaitedLeavesABallThatHasTurnedRound) {
    startWithFreeBall();
    const Vec3 stand = opponentSide.position();
    sendBall(PLAYER, {0, 1.5f, stand.z + 0.35f}, {0, 1, -2});
    opponentSide.ballHasBounced = opponentSide.canHit = true;
    opponentSide.hitMethod = HitMethod::AFTER_LAND;
    opponentSide.strokeKind = TennisFlyPattern::HIT_ZHENGPAI;
    opponentSide.run.destination = stand;
    // Starting the stroke uses up canHit, so its fall to false marks the moment between the start
    // of the swing and the hit.
    runUntil([] { return !opponentSide.canHit; }, "the stroke to start", 0.1);
    // Turns the ball away from the opponent before the racket meets it; from here on no hit may be
    // heard.
    ball().velocity.z = 2;
    runFor(0.3);
    EXPECT_FALSE(heard("HitTennis"));
}

TEST_F(Point, EveryRunEndsAtItsDestination) {
    // Seen from the runner: positive x is to the right and positive z towards the net. Each run
    // starts where the last one ended, and the six add up to only 0.2 m sideways and 1.1 m
    // forward, so a side finishes close to where it began.
    const std::pair<Vec3, MoveState> runs[]{
        {{0, 0, 4}, MoveState::TOWARDS_FORWARD},
        {{0.8f, 0, 0.1f}, MoveState::TOWARDS_RIGHT},
        {{-3, 0, 0}, MoveState::TOWARDS_LETF_OR_RIGHT_OR_BACKWORD},
        {{1, 0, -3}, MoveState::TOWARDS_BACKWARD},
        {{-2, 0, 2}, MoveState::TOWARDS_LEFT_FORWARD},
        {{3, 0, -2}, MoveState::TOWARDS_RIGHT_BACKWARD},
    };
    startWithFreeBall();
    for (Side* side : kBothSides) {
        side->run.mode = RunMode::RESET;
        for (const auto& [ownWay, state] : runs) {
            // The factor turns both axes for the side that faces the other way: with -1, four
            // metres forward becomes {0, 0, -4}.
            const Vec3 way = ownWay * side->tuning.towardsNet;
            const Vec3 destination = side->position() + way;
            Mover::setRunToDestination(*side, side->position(), destination);
            driver->tick();
            EXPECT_EQ(side->run.state, state);
            // Only a run that begins with this animation turns the body to face its way.
            if (side->animation == AnimationState::FROM_IDLE_TO_RUN) {
                EXPECT_THAT(side->body->forward(), IsNear(glm::normalize(way), 0.01f));
            }
            runUntil([side] { return side->run.state == MoveState::NOT_MOVE; }, "the run to end");
            EXPECT_THAT(side->position(), IsNear(destination, 0.12f));
        }
    }
}

TEST_F(Point, SceneryIsMergedIntoOneMesh) {
    startMatch();
    Object& scenery = createObject("Scenery");
    const MeshRenderer& merged = scenery.add<MeshRenderer>();
    for (const char* name : {"Bench", "Chair"}) {
        scenery.addChild(name).add<MeshRenderer>().mesh = unitQuad();
    }
    // Added last, when the renderer for the result and both children with their meshes are in
    // place.
    scenery.add<MeshCombine>();
    driver->tick();
    EXPECT_EQ(merged.mesh->data().indices.size(), 2 * unitQuad()->data().indices.size());
    EXPECT_TRUE(merged.isActiveAndEnabled());
    // The parts are switched off, so they are not drawn a second time beside the merged mesh.
    EXPECT_FALSE(scenery.findChild("Bench")->activeSelf());
}

TEST_F(Point, TheCameraFollowsThePlayerToTheNet) {
    startWithFreeBall();
    ball().setPosition({0, 1, 5});
    // From the baseline to the net: the camera takes a different position for each depth, and the
    // field of view widens only at the closest one.
    for (const auto& [playerZ, position, fieldOfView] :
         {std::tuple(Space::PlayerBottomPosition.z, MainCamera::playHighPosition, 23.f),
          {Space::ZlargePosition, MainCamera::ZlargestPosition, 23.f},
          {Space::closetHitZPosition_player, MainCamera::ZlowestPosition, 30.f}}) {
        playerSide.body->setPosition({0, 0, playerZ});
        // Gives the camera time to settle, since the position is compared to within 1 cm.
        runFor(3);
        EXPECT_THAT(Camera::main()->object().position(), IsNear(position, 0.01f));
        EXPECT_NEAR(Camera::main()->fieldOfView, fieldOfView, 0.01f);
    }
}

}  // namespace
}  // namespace tennis
