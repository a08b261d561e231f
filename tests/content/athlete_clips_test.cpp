/*
 * Poses and plays the athletes' animation clips on a skeleton and measures where the racket, ball
 * and feet end up. The match tests run for both sexes on both sides of the court, against the same
 * stroke table and side tunings that the match uses. Some checks set a pose directly; others play
 * clips over ticks, where the figure also reacts to the ball, to its own movement and to turns.
 * The store clips are tested separately with game time stopped.
 */
#include "content/athletes/athlete_clips.h"

#include <tuple>

#include "engine/animation/clip_player.h"
#include "engine/base/clock.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderers.h"
#include "match/flow/game_control.h"
#include "match/players/side.h"
#include "match/players/stroke_table.h"
#include "support/engine_test.h"

namespace tennis {
namespace {

class AthleteClips : public EngineTest, public ::testing::WithParamInterface<std::tuple<Sex, CourtSide>> {
protected:
    void SetUp() override {
        launch();
        root = createObject("Character");
        skeleton = addSkeleton(*root, sex);
        clips = addMatchClips(*root, sex, side);
    }

    // Where a point of the rest pose has been carried to.
    Vec3 carried(Bone bone, Vec3 restPoint) const {
        // The point is taken relative to its joint at rest, then moved and turned with the bone;
        // the joint itself lands on the bone's position.
        return transformPoint(boneObject(*skeleton, bone).worldMatrix(), restPoint - rig.joints[bone]);
    }
    Vec3 at(Bone bone) const { return boneObject(*skeleton, bone).position(); }
    Vec3 racketHead() const { return carried(Bone::Racket, rig.racketHead()); }
    Vec3 heldBall() const { return carried(Bone::LeftHand, rig.heldBall); }

    void poseAtFraction(std::string_view clip, float fraction) {
        // A pose is set in seconds, so the fraction is scaled by the clip's length: 0 is its start
        // and 1 its end.
        clips->pose(clip, clips->state(clip).length() * fraction);
    }

    // The furthest that a point near any bone lies from its place in the other pose.
    float gapBetween(std::string_view clip, float fraction, std::string_view otherClip, float otherFraction) {
        PerBone<Vec3> points;
        // The point lies 0.1 off the joint along each axis, so a bone that turns on the spot shows
        // up as a gap too.
        const auto pointOf = [this](std::size_t bone) { return carried(Bone(bone), rig.joints[bone] + 0.1f); };
        poseAtFraction(clip, fraction);
        // Both poses use the same skeleton, so the first has to be stored before the second
        // overwrites it.
        for (std::size_t bone = 0; bone < kBoneCount; ++bone) {
            points[bone] = pointOf(bone);
        }
        poseAtFraction(otherClip, otherFraction);
        float gap = 0;
        for (std::size_t bone = 0; bone < kBoneCount; ++bone) {
            gap = std::max(gap, glm::distance(points[bone], pointOf(bone)));
        }
        return gap;
    }

    // Members are initialised in the order of their declaration: the tuning reads the side and the
    // rig reads the sex, so these two come first.
    const Sex sex = std::get<Sex>(GetParam());
    const CourtSide side = std::get<CourtSide>(GetParam());
    const SideTuning& tuning = side == CourtSide::Player ? kPlayerTuning : kOpponentTuning;
    const Rig& rig = rigOf(sex);
    Handle<Object> root;
    Handle<Skeleton> skeleton;
    Handle<ClipPlayer> clips;
};

TEST_P(AthleteClips, HaveTheLengthsThatTheMatchIsTunedFor) {
    const std::pair<std::string, float> hits[] = {
        {"ForehandHighBlock", 0.625f},    {"BackhandHighBlock", 0.6f},
        {"ForehandLowAfterLand", 0.575f}, {"ForehandLowAfterLand_DoubleHand", 0.6f},
        {"BackhandLowAfterLand", 0.6f},   {"BackhandLowAfterLand_DoubleHand", 0.65f},
        {"HighPressure_high", 0.575f},    {"HighPressure_low", 0.475f},
        {"RighthandVolley", 0.6f},        {"LefthandVolley", 0.375f},
        {"ForehandBackspin", 0.6f},       {"BackhandBackspin", 0.6f}};
    for (const auto& [stroke, length] : hits) {
        EXPECT_FLOAT_EQ(clips->state(stroke + "@ready").length(), 0.4f) << stroke;
        EXPECT_FLOAT_EQ(clips->state(stroke + "@hit").length(), length) << stroke;
    }
    EXPECT_FLOAT_EQ(clips->state("hitTennis").length(), 35.f / 30);
    EXPECT_FLOAT_EQ(clips->state("Bounce").length(), 65.f / 30);
    EXPECT_THAT(clips->clipNames(), ::testing::IsSupersetOf({"serveIdle", "throwTennis", "WaitMan", "idle", "run",
                                                             "runBack", "LeftMove", "RightMove", "Win", "WinScores"}));
}

// The fade from READY to HIT may be anywhere between its ends at contact, so both clips have to be on the ball.
TEST_P(AthleteClips, PutTheRacketOnItsOffsetAtContact) {
    root->setEulerAngles({0, tuning.resetAngle, 0});
    for (const Stroke& stroke : kStrokes) {
        // The table names a member, and the tuning of this side supplies its value. The root
        // stands at the origin, so the offset is also the ball's position in the world.
        const Vec3 ball = tuning.situate.*stroke.offset;
        poseAtFraction(stroke.hitClip, stroke.contactFraction);
        EXPECT_LT(glm::distance(racketHead(), ball), 0.05f) << stroke.hitClip;
        poseAtFraction(stroke.readyClip, 1);
        EXPECT_LT(glm::distance(racketHead(), ball), 0.05f) << stroke.readyClip;
    }
    poseAtFraction("hitTennis", kServeContactFraction);
    // A serve is met straight above the root, hence the zeros to the sides.
    EXPECT_LT(glm::distance(racketHead(), Vec3(0, kServeContactHeight, 0)), 0.05f);
}

TEST_P(AthleteClips, GoDownToALowBallWithTheFeetPlanted) {
    auto& ball = createObject("Ball").add<RigidBody>();
    // Makes this the ball of the match, so that a stroke being played can reach for it.
    GameControl::Tennis = ball;
    root->setEulerAngles({0, tuning.resetAngle, 0});
    // The figure follows a turn of its root gradually, so it gets half a second to settle.
    runFor(0.5);
    for (const Stroke& stroke : kStrokes) {
        const Vec3 offset = tuning.situate.*stroke.offset;
        // High balls are left out, since there is no need to go down for them.
        if (offset.y > 2) continue;
        const Vec3 low = offset + Vec3(0.1, -0.6, 0);
        // Forward, 4 units at 10 a second take 0.4 s. Upward, a start of 0.2 g gains 0.08 g in
        // that time and gravity takes the same 0.08 g back, so the ball arrives exactly at the low
        // point.
        ball.velocity = Vec3(0, kGravity * 0.2f, 0) - root->forward() * 10.f;
        ball.setPosition(low + root->forward() * 4.f);  // there after the 0.4 s of a READY
        clips->play(stroke.readyClip);
        // At 60 ticks a second, these 23 and the one after the hit begins make 24, which is 0.4 s.
        tick(23);
        clips->play(stroke.hitClip);
        ClipState& hit = clips->state(stroke.hitClip);
        // Set one step before contact, so that the next tick lands on it with the ball there.
        hit.time = hit.length() * stroke.contactFraction - clocks::gameDelta();
        tick();
        EXPECT_LT(glm::distance(racketHead(), low), 0.08f) << stroke.hitClip;
        // The toe stays at its resting height: the body has to bend and must not sink into the
        // ground as a whole.
        EXPECT_NEAR(at(Bone::RightToe).y, rig.joints[Bone::RightToe].y, 0.01f) << stroke.hitClip;
    }
}

TEST_P(AthleteClips, HoldTheBallWhereTheRealOneTakesOver) {
    // This is 0.7 seconds into the clip, not a fraction of it.
    clips->pose("throwTennis", 0.7f);
    EXPECT_LT(glm::distance(heldBall(), Vec3(0.2, 2.07, 0.4)), 0.02f);

    poseAtFraction("Bounce", kBounceReleaseFraction);
    const Vec3 released = heldBall();
    poseAtFraction("Bounce", kBounceReleaseFraction + kBounceAwayFraction);
    // Every court gives the ball back a little above where it was let go.
    EXPECT_LT(glm::distance(heldBall(), released + Vec3(0, 0.12, 0)), 0.03f);
}

TEST_P(AthleteClips, JoinWithoutAJump) {
    for (const char* loop : {"WaitMan", "idle", "serveIdle", "run", "runBack", "LeftMove", "RightMove"}) {
        EXPECT_LT(gapBetween(loop, 1, loop, 0), 0.02f) << loop;
    }
    // Clips that follow one another have to meet closely. The strokes below may differ more from
    // idle, 0.12 against 0.05.
    for (const auto& [from, to] :
         {std::pair{"Bounce", "Bounce"}, {"serveIdle", "throwTennis"}, {"throwTennis", "hitTennis"}}) {
        EXPECT_LT(gapBetween(from, 1, to, 0), 0.05f) << from;
    }
    for (const Stroke& stroke : kStrokes) {
        EXPECT_LT(gapBetween("idle", 0, stroke.readyClip, 0), 0.12f) << stroke.readyClip;
        EXPECT_LT(gapBetween(stroke.hitClip, 1, "idle", 0), 0.12f) << stroke.hitClip;
    }

    clips->play("hitTennis");
    // The serve lasts about 1.17 s, so 1.5 s is enough for it to end and pass into the resting
    // clip, which depends on the sex.
    runFor(1.5);
    EXPECT_TRUE(clips->isPlaying(sex == Sex::Male ? "WaitMan" : "idle"));
}

TEST_P(AthleteClips, KeepAPlantedFootStillWhateverTheRunnersSpeed) {
    const std::pair<const char*, Vec3> runs[] = {{"run", {0, 0, 4.3}},
                                                 {"run", {0, 0, 6.2}},
                                                 {"runBack", {0, 0, -4.3}},
                                                 {"LeftMove", {-3.5, 0, 0}},
                                                 {"RightMove", {3.5, 0, 0}}};
    for (const auto& [clip, velocity] : runs) {
        tick();
        // The clip's own speed is deliberately out of step with the runner, so the feet can only
        // hold still by following the real movement.
        clips->state(clip).speed = 1.3f;
        clips->play(clip);
        // One step before the measuring starts gives the clip a movement to go by.
        root->localPosition += velocity * clocks::gameDelta();
        tick();
        int plantedTicks = 0;
        for (int count = 0; count < 60; ++count) {
            const Vec3 before = at(Bone::LeftToe);
            root->localPosition += velocity * clocks::gameDelta();
            tick();
            // The foot counts as planted when it is within 0.003 of its resting height both before
            // and after the tick.
            if (std::max(before.y, at(Bone::LeftToe).y) > rig.joints[Bone::LeftToe].y + 0.003f) continue;
            ++plantedTicks;
            // At 60 ticks a second a run of 4.3 carries the root about 0.07 per tick, so a foot
            // that slid along with it would fail clearly.
            EXPECT_LT(glm::distance(before, at(Bone::LeftToe)), 0.01f) << clip;
        }
        // Without this, a foot that never came down would pass.
        EXPECT_GT(plantedTicks, 10) << clip;
    }
}

TEST_P(AthleteClips, SwingTheFigureRoundAndKeepItAboveTheCourt) {
    // The sideways part of the pelvis's direction: 0 when facing ahead and 1 after a quarter turn.
    const auto facing = [this] { return boneObject(*skeleton, Bone::Pelvis).forward().x; };
    tick();
    root->setEulerAngles({0, 90, 0});
    tick();
    // One tick after the root has jumped to 90 degrees the body must still lag behind, and 0.3 s
    // later it must have nearly caught up.
    EXPECT_LT(facing(), 0.6f);
    runFor(0.3);
    EXPECT_GT(facing(), 0.9f);

    // A serve of a ball that has dropped low takes the character below the ground.
    root->localPosition.y = -0.4f;
    tick();
    // The lower of the two toes is above the court although the root is 0.4 below it.
    EXPECT_GT(std::min(at(Bone::LeftToe).y, at(Bone::RightToe).y), 0);
}

// Two sexes on two sides give four runs of every test above that takes parameters.
INSTANTIATE_TEST_SUITE_P(Everyone, AthleteClips,
                         ::testing::Combine(::testing::Values(Sex::Male, Sex::Female),
                                            ::testing::Values(CourtSide::Player, CourtSide::Opponent)));

using StoreClips = EngineTest;

TEST_F(StoreClips, WalkEvenWhileGameTimeIsStoppedAndStandWhenStopped) {
    launch();
    clocks::setTimeScale(0);
    Object& root = createObject("Model");
    const Object& foot = boneObject(addSkeleton(root, Sex::Female), Bone::LeftToe);
    ClipPlayer& clips = addStoreClips(root, Sex::Female);
    tick();
    // Taken before any clip plays, as the measure for both the walk and the return to standing.
    const Vec3 standing = foot.position();

    // The time scale is still zero, so the foot can only move if the store's clips run on real
    // time.
    clips.crossFade("Walk", 0.1f);
    runFor(0.8);
    EXPECT_GT(glm::distance(foot.position(), standing), 0.2f);

    clips.stop();
    // Within one tick of the stop the figure is back in its standing pose, not frozen in mid-step.
    tick();
    EXPECT_LT(glm::distance(foot.position(), standing), 0.01f);
    EXPECT_FALSE(clips.isPlaying());
}

}  // namespace
}  // namespace tennis
