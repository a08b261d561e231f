/*
 * Drives the runtime through small scenes and checks which callbacks run, in which order and in
 * which tick. Components append words to the shared list `calls`; takeCalls hands the list over
 * and empties it, so an expectation covers what happened since the previous one. SceneTest
 * launches the runtime before the test body, which builds objects, ticks and compares.
 */
#include <utility>

#include "engine/animation/clip_player.h"
#include "engine/base/asset_cache.h"
#include "engine/base/clock.h"
#include "engine/storage/settings.h"
#include "support/engine_test.h"

namespace tennis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

std::vector<std::string> takeCalls() {
    return std::exchange(calls, {});
}

// Records each call as the object's name and a word, such as "root enable". Creation also names
// the parent if there is one at that moment, which shows whether parenting came before or after.
class Witness : public Component {
public:
    void onCreate() override { note(object().parent() ? "create below " + object().parent()->name : "create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }

private:
    void note(const std::string& call) { calls.push_back(object().name + " " + call); }
};

class SceneTest : public EngineTest {
protected:
    void SetUp() override { launch(); }
};

TEST_F(SceneTest, ATickRunsItsPhasesInOrder) {
    struct EveryPhase : Component {
        Routine wait() {
            for (;;) {
                // A wait of zero seconds still gives up the rest of the tick, so "routine" appears
                // once in each list below.
                co_await GameSeconds{0};
                calls.push_back("routine");
            }
        }
        void onCreate() override { startRoutine(wait()); }
        void onPhysicsStep() override { calls.push_back("physics"); }
        void onStart() override { calls.push_back("start"); }
        void onUpdate() override { calls.push_back("update"); }
        void onLateUpdate() override { calls.push_back("late"); }
        void onDestroy() override { calls.push_back("destroy"); }
    };
    Object& object = createObject("subject");
    object.add<EveryPhase>();
    auto& clips = object.add<ClipPlayer>();
    clips.add({.name = "a", .length = 1, .values = {{.curve = {{}}, .apply = [](Object&, float) {
                                                         calls.push_back("clip");
                                                     }}}});
    clips.play();

    tick();
    // No physics step runs in the first tick. In the second it comes first, and the object,
    // destroyed before that tick, still goes through its phases before onDestroy.
    EXPECT_THAT(takeCalls(), ElementsAre("start", "update", "routine", "clip", "late"));
    object.destroy();
    tick();
    EXPECT_THAT(takeCalls(), ElementsAre("physics", "update", "routine", "clip", "late", "destroy"));
}

TEST_F(SceneTest, CreationRunsBeforeParentingAndStartWaitsForActivation) {
    const Template recipe{"root", [](Object& root) {
                              Object& hidden = root.addChild("hidden");
                              hidden.add<Witness>();
                              hidden.setActive(false);
                              root.add<Witness>();
                              EXPECT_THAT(calls, IsEmpty());
                          }};
    Object& root = instantiate(recipe, &createObject("holder"));
    // The root is created without a parent although a holder was passed, so it joins the holder
    // afterwards. The hidden child is created too, but gets no enable.
    EXPECT_THAT(takeCalls(), ElementsAre("root create", "root enable", "hidden create below root"));
    tick(2);
    EXPECT_THAT(takeCalls(), ElementsAre("root start"));

    root.setActive(false);
    root.setActive(true);
    EXPECT_THAT(takeCalls(), ElementsAre("root disable", "root enable"));
    // Wakes the inactive child, whose start was held back until now; the root is active already
    // and gets no second enable.
    root.setTreeActive(true);
    tick(2);
    EXPECT_THAT(takeCalls(), ElementsAre("hidden enable", "hidden start"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheTickAndEmptiesEveryHandle) {
    const Handle<Object> root = createObject("root");
    const Handle<Object> child = root->addChild("child");
    const Handle<Witness> witness = child->add<Witness>();
    takeCalls();

    // The child goes before its parent and the parent twice, yet each callback comes once. The
    // witness had not started, so it gets its start in the very tick that destroys it.
    child->destroy();
    root->destroy();
    root->destroy();
    EXPECT_TRUE(root && child && witness);
    tick();
    EXPECT_FALSE(root || child || witness);
    EXPECT_THAT(takeCalls(), ElementsAre("child start", "child disable", "child destroy"));
    EXPECT_THROW(root->setActive(true), MissingTarget);
    EXPECT_EQ(objectCount(), 0u);
}

TEST_F(SceneTest, ASceneLoadKeepsOnlyKeptObjectsAndTheAssetsStillInUse) {
    struct Holder : Component {
        std::shared_ptr<int> asset;
    };
    static AssetCache<int> cache;
    // The loader makes a new int whenever it runs, so equal pointers for one path mean that the
    // cache answered the second time.
    const auto load = [](const char* path) { return cache.get(path, [] { return std::make_shared<int>(); }); };
    registerScene("first", [&](SceneBuilder& scene) {
        scene.add("kept").keepAcrossScenes();
        Object& passing = scene.add("passing");
        passing.add<Witness>();
        passing.add<Holder>().asset = load("dropped");
    });
    registerScene("second", [](SceneBuilder& scene) {
        Object& one = scene.add("one");
        scene.add("two").add<Witness>();
        one.add<Witness>();
    });
    runtime->start("first");
    const auto held = load("held");
    tick();
    takeCalls();
    clocks::setTimeScale(0.5f);

    loadScene("second");
    EXPECT_EQ(activeSceneName(), "first");
    tick();
    // The old scene is taken down before the new one is created. Objects come in the order they
    // were added, although "two" got its witness before "one", and their starts are not yet due.
    EXPECT_THAT(takeCalls(), ElementsAre("passing disable", "passing destroy", "one create", "one enable", "two create",
                                         "two enable"));
    EXPECT_TRUE(findObject("kept"));
    EXPECT_EQ(clocks::timeScale(), 0.5f);
    // "dropped" was held by the passing object alone and left with it; "held" stays because this
    // test still owns a pointer to it.
    EXPECT_EQ(AssetCacheBase::cachedAssetCount(), 1u);
    EXPECT_EQ(load("held"), held);
}

TEST_F(SceneTest, APauseReachesActiveObjectsOnlyAndItsGapIsRealTimeOnly) {
    createObject("shown").add<Witness>();
    Object& hidden = createObject("hidden");
    hidden.setActive(false);
    hidden.add<Witness>();
    takeCalls();

    runtime->setPaused(true);
    runtime->close();
    runtime->setPaused(false);
    EXPECT_THAT(takeCalls(), ElementsAre("shown pause", "shown resume"));
    // The 30 seconds count in full as real time, while game time moves on by one ordinary tick.
    runtime->tick(30);
    EXPECT_NEAR(clocks::realDelta(), 30, 0.1);
    EXPECT_NEAR(clocks::gameDelta(), clocks::kTickSeconds, 1e-6);
}

TEST_F(SceneTest, AFailingStepIsLoggedAndSparesTheOthers) {
    struct Careless : Component {
        // An empty handle throws here, which ends this step alone: the next object's start still
        // runs.
        void onStart() override { Handle<Object>()->destroy(); }
    };
    createObject("careless").add<Careless>();
    createObject("next").add<Witness>();
    tick();
    EXPECT_EQ(failedStepCount(), 1);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(calls.back(), "next start");
}

TEST_F(SceneTest, AnglesAreLeftHandedAndReparentingKeepsThePlace) {
    const auto expectNear = [](Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-3f); };
    expectNear(fromEuler({0, 90, 0}) * Vec3(0, 0, 1), {1, 0, 0});
    expectNear(fromEuler({90, 0, 0}) * Vec3(0, 0, 1), {0, -1, 0});
    // Fixes the order of the axes: the turn about z takes x to y, the one about x takes y to z,
    // and the one about y takes z back to x.
    expectNear(fromEuler({90, 90, 90}) * Vec3(1, 0, 0), {1, 0, 0});
    expectNear(toEuler(fromEuler({20, 200, 350})), {20, 200, 350});

    Object& parent = createObject("parent");
    parent.localPosition = {1, 2, 3};
    parent.localScale = Vec3(2);
    parent.setEulerAngles({0, 90, 0});
    Object& child = createObject("child");
    child.localPosition = {5, 2, 3};
    child.setParent(&parent);
    // The offset (4, 0, 0) turned back by 90 degrees is (0, 0, 4), and halved by the parent's
    // scale it is (0, 0, 2).
    expectNear(child.localPosition, {0, 0, 2});
    expectNear(transformPoint(child.worldMatrix(), {0, 0, 1}), {5, 2, 4});
}

}  // namespace
}  // namespace tennis
