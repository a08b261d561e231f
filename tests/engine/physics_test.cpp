/*
 * Plays a ball against a ground and a net and checks its speeds, contacts and resting places
 * against worked-out values. The fixture builds the three objects afresh for each test; launchBall
 * sets the ball going, tick or runFor advances the engine, and the logs on ground and net hold
 * what was reported. Launching empties both contact lists, so a count covers the latest shot
 * alone.
 */
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

namespace tennis {
namespace {

constexpr float kNetZ = 14;

struct ContactLog : Component {
    std::vector<Contact> contacts;
    std::vector<Vec3> velocities;

    void onContact(const Contact& contact) override {
        contacts.push_back(contact);
        // Reads the first body in the list, so the ball has to be the first RigidBody made. The
        // landing test expects the velocity after the bounce here.
        velocities.push_back(RigidBody::all().front()->velocity);
    }
};

class PhysicsTest : public EngineTest {
protected:
    void SetUp() override {
        launch();
        clocks::setTimeScale(1.25f);
        ball = createObject("ball").add<RigidBody>();
        ground = createObject("ground").add<ContactLog>();
        ground->object().add<GroundCollider>().bounciness = 0.6f;
        net = createObject("net").add<ContactLog>();
        net->object().localPosition.z = kNetZ;
        // The edge dips to 0.9 in the middle; on a straight line between the points it is 0.9 +
        // 0.2 * 5 / 6 = 1.07 high at x = 5.
        net->object().add<NetCollider>().topEdge = {{-6, 1.1f}, {0, 0.9f}, {6, 1.1f}};
    }

    void launchBall(Vec3 from, Vec3 velocity) {
        ball->setPosition(from);
        ball->velocity = velocity;
        ground->contacts.clear();
        net->contacts.clear();
    }

    Handle<RigidBody> ball;
    Handle<ContactLog> ground;
    Handle<ContactLog> net;
};

TEST_F(PhysicsTest, AFastBallLandsOnItsClosedFormAndBouncesByTheMeanBounciness) {
    const Vec3 from(1, 2.8f, 26);
    const Vec3 velocity(-3, -3, -40);
    launchBall(from, Vec3(0));
    // Force times step over mass is the change of velocity, so one step of this force brings the
    // resting ball to the wanted velocity.
    ball->addForce(velocity * ball->mass / clocks::kPhysicsStep);
    runFor(0.6);

    const float impact = std::sqrt(velocity.y * velocity.y + 2 * kGravity * (from.y - ball->radius));
    // As velocity.y is negative, the flight lasts (impact - 3) / g; the factor (1, 0, 1) then puts
    // the point on the ground.
    const Vec3 landing = (from + velocity * ((velocity.y + impact) / kGravity)) * Vec3(1, 0, 1);
    ASSERT_EQ(ground->contacts.size(), 1u);
    EXPECT_LT(glm::distance(ground->contacts[0].point, landing), 0.01f);
    // The factor 0.8 is the mean of the ground's 0.6 and 1.
    EXPECT_LT(glm::distance(ground->velocities[0], Vec3(-3, impact * 0.8f, -40)), 0.01f);
}

TEST_F(PhysicsTest, NoSpeedOrPhaseTakesTheBallThroughTheNet) {
    RandomGenerator random(7);
    for (int shot = 0; shot < 400; ++shot) {
        const float side = shot % 2 ? 1.0f : -1.0f;
        // Of every four shots two fly at 40 and two at a random speed, one from either side in
        // both pairs.
        const float speed = shot % 4 < 2 ? 40 : random.range(8.0f, 70.0f);
        launchBall({random.range(-5.5f, 5.5f), random.range(0.3f, 0.8f), kNetZ + side * random.range(0.2f, 1.0f)},
                   {random.range(-2.0f, 2.0f), 0, -side * speed});
        tick(12);
        ASSERT_EQ(net->contacts.size(), 1u) << shot;
        ASSERT_NEAR(ball->velocity.z, side * speed * 0.25f, 0.01f) << shot;
        ASSERT_GT((ball->position().z - kNetZ) * side, 0) << shot;
    }
}

TEST_F(PhysicsTest, TheNetSagsHasARoundTopAndEndsAtThePosts) {
    ball->useGravity = false;
    struct Case {
        Vec2 crossing;
        bool touches;
        bool goesOn;
    };
    // At height 1 the ball clears the middle but is stopped at x = 5; 0.045 above the tape it
    // grazes and flies on; x = 6.1 lies beyond the post.
    for (const Case& shot : {Case{{0, 1}, false, true}, Case{{5, 1}, true, false}, Case{{0, 0.945f}, true, true},
                             Case{{6.1f, 0.5f}, false, true}}) {
        launchBall({shot.crossing, kNetZ + 1}, {0, 0, -20});
        tick(10);
        EXPECT_EQ(net->contacts.size(), shot.touches ? 1u : 0u) << shot.crossing.x << " " << shot.crossing.y;
        EXPECT_EQ(ball->position().z < kNetZ, shot.goesOn) << shot.crossing.x << " " << shot.crossing.y;
    }
}

TEST_F(PhysicsTest, ABallDroppedOnTheTapeRollsOffAndComesToRest) {
    launchBall({1, 1.2f, kNetZ + 0.004f}, Vec3(0));
    runFor(10);
    EXPECT_FLOAT_EQ(ball->position().y, ball->radius);
    const std::size_t bounces = ground->contacts.size();
    runFor(1);
    EXPECT_EQ(ground->contacts.size(), bounces);
}

TEST_F(PhysicsTest, ABallPlacedOnTheGroundReportsAContactUnlessItIsHidden) {
    for (const float height : {0.05f, 0.0f, -3.0f}) {
        // Adding the height to z gives each pass its own contact point, so a stale one would show.
        launchBall({2, height, 3 + height}, Vec3(0));
        tick();
        ASSERT_EQ(ground->contacts.size(), 1u) << height;
        EXPECT_EQ(ground->contacts[0].point, Vec3(2, 0, 3 + height));
    }
    launchBall({0, -1, 0}, {5, 0, 0});
    ball->object().setActive(false);
    tick(5);
    EXPECT_TRUE(ground->contacts.empty());
    EXPECT_EQ(ball->position(), Vec3(0, -1, 0));
}

TEST_F(PhysicsTest, AForceInEveryPhysicsStepActsAsAnAcceleration) {
    struct Push : Component {
        void onPhysicsStep() override { RigidBody::all().front()->addForce({6, 0, 0}); }
    };
    createObject("push").add<Push>();
    launchBall({0, 50, 0}, Vec3(0));
    // At the time scale of 1.25, 0.8 unscaled seconds are one game second, hence a speed of 6 * 1.
    runFor(0.8);
    EXPECT_NEAR(ball->velocity.x, 6, 0.13f);
}

TEST_F(PhysicsTest, ARayHitsTheNearestEnabledBox) {
    const auto boxAt = [](float z) {
        Object& object = createObject("box");
        object.localPosition.z = z;
        object.localScale = {4, 1, 0.1f};
        return &object.add<BoxCollider>();
    };
    // The far box is made first, so creation order cannot pass for distance.
    BoxCollider* far = boxAt(9);
    BoxCollider* near = boxAt(5);
    EXPECT_EQ(raycast({{1.9f, 0, 0}, {0, 0, 1}}), near);
    EXPECT_EQ(raycast({{2.1f, 0, 0}, {0, 0, 1}}), nullptr);
    near->setEnabled(false);
    EXPECT_EQ(raycast({{0, 0, 0}, {0, 0, 1}}), far);
}

}  // namespace
}  // namespace tennis
