/*
 * Checks how ClipPlayer moves an object over time: wrapping, speed, fading and queueing. Each test
 * adds clips that slide one limb along x, runs the game for a while and compares the limb's x,
 * which shows how far the clip has got.
 */
#include "engine/animation/clip_player.h"
#include "engine/base/clock.h"
#include "support/engine_test.h"

namespace tennis {
namespace {

// One second from `from` to `to` along x.
Clip slide(std::string name, float from, float to, WrapMode wrap = WrapMode::Once) {
    // The two keys are a second apart, so a slide from 0 to 10 stands at 5 after half a second.
    return {.name = std::move(name),
            .length = 1,
            .wrap = wrap,
            .transforms = {{.target = "limb", .position = {{0, {from, 0, 0}}, {1, {to, 0, 0}}}}}};
}

class ClipTest : public EngineTest {
protected:
    void SetUp() override {
        launch();
        Object& root = createObject("figure");
        limb = root.addChild("body").addChild("limb");
        player = root.add<ClipPlayer>();
    }

    float xAfter(double seconds) {
        runFor(seconds);
        // Rounded to hundredths, so that the tests can compare with exact numbers.
        return std::round(limb->localPosition.x * 100) / 100;
    }

    Handle<Object> limb;
    Handle<ClipPlayer> player;
};

TEST_F(ClipTest, WrapModesDecideWhatFollowsTheLastFrame) {
    player->add(slide("once", 0, 10));
    player->add(slide("loop", 0, 10, WrapMode::Loop));
    player->add(slide("hold", 0, 10, WrapMode::HoldLast));
    // After 1.5 s the looping clip is half a second into its second round, hence 5.
    for (const auto& [name, x, playing] : {std::tuple{"once", 10, false}, {"loop", 5, true}, {"hold", 10, true}}) {
        player->play(name);
        EXPECT_EQ(xAfter(1.5), x) << name;
        EXPECT_EQ(player->isPlaying(), playing) << name;
    }
}

TEST_F(ClipTest, SpeedAndTheTimeScaleMultiplyAndANegativeSpeedRunsBack) {
    // A speed of -2 at half time gives -1: from 10 the limb is at 7.5 after 0.25 s. Fading into
    // the clip already playing does not restart it, so it goes on to 5.
    player->add(slide("a", 0, 10)).speed = -2;
    clocks::setTimeScale(0.5f);
    player->play("a");
    EXPECT_EQ(xAfter(0.25), 7.5f);
    player->crossFade("a", 0.1f);
    EXPECT_EQ(xAfter(0.25), 5);
    EXPECT_EQ(xAfter(1), 0);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(ClipTest, AFadeStartsFromTheMovingClipOrFromWhereAStopLeftThePose) {
    player->add(slide("moving", 0, 10));
    player->add(slide("still", 20, 20, WrapMode::Loop));
    player->play("moving");
    runFor(0.3);
    player->crossFade("still", 0.4f);
    // Halfway through the fade the moving clip has reached 5, and the mean of 5 and 20 is 12.5.
    // After the stop the pose stays there, and half a fade gives 16.25.
    EXPECT_EQ(xAfter(0.2), 12.5f);

    player->stop();
    EXPECT_EQ(xAfter(1), 12.5f);
    player->crossFade("still", 0.4f);
    EXPECT_EQ(xAfter(0.2), 16.25f);
}

TEST_F(ClipTest, AQueuedClipFollowsAndTheLastOneSettles) {
    Clip second = slide("second", 20, 30);
    second.settlesInto = "stance";
    player->add(slide("first", 0, 10));
    player->add(second);
    player->add(slide("stance", -1, -1, WrapMode::Loop));

    player->playQueued("first");
    player->playQueued("second");
    EXPECT_EQ(xAfter(0.5), 5);
    // The second clip is half a second in; the tolerance allows for the changeover.
    EXPECT_NEAR(xAfter(1), 25, 0.2f);
    EXPECT_EQ(xAfter(1), -1);
    EXPECT_THROW(player->play("unknown"), MissingTarget);
}

}  // namespace
}  // namespace tennis
