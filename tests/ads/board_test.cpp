/*
 * Exercises adverts placed in the 3D scene: boards triggered by distance, the router that shares
 * one advert between them, lone anchors, click guards and the diagnostic tools. Each test starts
 * with a launched host and a main camera at the origin, then moves the camera, the clock or the
 * pointer and looks at which adverts show or can be clicked.
 */
#include "ads/ads_test.h"
#include "ads/package/immersive_ad_anchor.h"
#include "ads/package/immersive_click_guards.h"
#include "ads/package/immersive_in_game_display_ad_debug_overlay.h"
#include "ads/placement/immersive_ad_slot_router.h"
#include "ads/placement/ui_raycast_debugger.h"
#include "engine/base/clock.h"
#include "engine/render/renderers.h"

namespace tennis {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AdBoards : public AdsTest {
protected:
    void SetUp() override {
        launchHost();
        eye = addMainCamera().object();
    }

    // Boards show within 70 m and hide beyond 80 m.
    static Object& addBoard(Vec3 position, float yaw = 0) {
        return instantiate({"Board", [](Object& board) { addAdBoard(board, 4, 70); }}, position,
                           fromEuler({0, yaw, 0}));
    }

    // An anchor that looks after itself, in the middle of the view.
    static ImmersiveAdAnchor& addLoneAnchor() {
        Object& object = createObject("Anchor");
        object.localPosition = {0, 0, 3};
        auto& anchor = object.add<ImmersiveAdAnchor>();
        anchor.adName = "scene_board";
        return anchor;
    }

    // The x of every advert on show, to the metre.
    std::vector<int> shownAt() {
        tick();
        std::vector<int> places;
        for (const AdView* view : findComponents<AdView>()) {
            places.push_back(roundHalfEven(view->object().position().x));
        }
        return places;
    }

    Handle<Object> eye;
};

TEST_F(AdBoards, ASingleBoardFollowsItsTriggerWithAGapBetweenShowingAndHiding) {
    addBoard({0, 0, 0});
    // Between 70 and 80 the previous state holds: 79 still shows, having come from 70, while 71
    // stays hidden, having come from 80.
    const std::pair<float, bool> walk[] = {{75, false}, {70, true}, {79, true}, {80, false}, {71, false}};
    for (const auto& [distance, shows] : walk) {
        eye->localPosition.z = -distance;
        EXPECT_EQ(shownAt().size(), shows ? 1u : 0u) << distance;
    }
}

TEST_F(AdBoards, TheRouterCarriesOneAdvertToABoardThatIsClearlyBetter) {
    createObject("Router").add<ImmersiveAdSlotRouter>();
    addBoard({-5, 0, 20}, -40);
    addBoard({5, 0, 20}, 40);
    // The router is expected to place nothing until three seconds have passed, so the check falls
    // just before and then right at that moment.
    runFor(2.9);
    EXPECT_THAT(shownAt(), IsEmpty());
    runFor(0.1);
    EXPECT_THAT(shownAt(), ElementsAre(-5)) << "the first of two equals";
    const Handle<AdView> advert = findComponent<AdView>();

    // The yaws run in sequence, each starting from the board the last one left. Turning to 12 is
    // not enough to leave the board at -5, but 14 is. Looking straight ahead again makes the two
    // equal and keeps the advert at 5, and 180 turns away from both without moving it.
    const std::pair<float, int> turns[] = {{12, -5}, {14, 5}, {0, 5}, {-14, -5}, {180, -5}};
    for (const auto& [yaw, x] : turns) {
        eye->setEulerAngles({0, yaw, 0});
        EXPECT_THAT(shownAt(), ElementsAre(x)) << yaw;
    }
    // The boards stand at z = 20, so the eye is about 75 m away here and about 81 m away at -61,
    // on either side of the 80 m limit.
    eye->localPosition.z = -55;
    EXPECT_THAT(shownAt(), ElementsAre(-5));
    // The handle still holds, so the advert was moved from board to board and not replaced by a
    // new one.
    EXPECT_TRUE(advert);
    eye->localPosition.z = -61;
    EXPECT_THAT(shownAt(), IsEmpty());
}

TEST_F(AdBoards, TheRouterRestsWhileTheBoardsAreOffAndOutlivesItsCarrier) {
    Object& first = addBoard({-5, 0, 20});
    addBoard({5, 0, 20});
    tick();
    createObject("Router").add<ImmersiveAdSlotRouter>();
    runFor(3.1);

    first.setActive(false);
    const auto taken = countLines("Take adName=scene_board");
    // Forty seconds is longer than the roughly thirty after which a lone anchor replaces its
    // advert, so a router that went on working would have taken another.
    runFor(40);
    EXPECT_EQ(countLines("Take adName=scene_board"), taken);

    // Destroying the board that carried the advert must not stop the router from serving the other
    // one.
    first.destroy();
    tick();
    EXPECT_THAT(shownAt(), ElementsAre(5));
}

TEST_F(AdBoards, AnAnchorPollsInGameTimeAndReplacesInRealTime) {
    // With game time stopped, two real seconds pass without the anchor picking up an advert. Once
    // time runs, 0.55 seconds are enough.
    clocks::setTimeScale(0);
    inventory().Refresh("scene_board");
    auto& anchor = addLoneAnchor();
    runFor(2);
    EXPECT_FALSE(anchor.HasAd());
    clocks::setTimeScale(1);
    runFor(0.55);
    const DisplayAdPtr first = anchor.Ad();
    ASSERT_TRUE(first);

    // Time is stopped again, yet the advert is replaced between 29.5 and 30.1 seconds, which shows
    // that this interval runs on real time.
    clocks::setTimeScale(0);
    runFor(29.5);
    EXPECT_EQ(anchor.Ad(), first);
    runFor(0.6);
    EXPECT_NE(anchor.Ad(), first);

    runFor(1);
    // The middle of the 800 by 480 screen, where the anchor stands. The tap has to precede the
    // toggling, as the replacement is expected to report clicked=True.
    tapAt({400, 240});
    anchor.setEnabled(false);
    anchor.setEnabled(true);
    EXPECT_TRUE(log.contains("Replaced adName=scene_board clicked=True isNextShow=True"));

    anchor.object().setActive(false);
    VarnelAds::SetAdsEnabled(false);
    EXPECT_FALSE(anchor.HasAd() || anchor.IsAdValid());
}

TEST_F(AdBoards, AnAdvertFadesWithItsAlphaSource) {
    struct Half : ImmersiveAdAlphaSourceBehaviour {
        std::optional<float> TryGetAlpha() override { return 0.5f; }
    };
    auto& anchor = addLoneAnchor();
    anchor.alphaSource = anchor.object().add<Half>();
    anchor.syncAlphaToChildren = true;
    tick();

    const auto layers = anchor.object().getAllInTree<MeshRenderer>();
    // With a single layer the test would not show that the alpha reaches the children.
    ASSERT_GT(layers.size(), 1u);
    for (const MeshRenderer* layer : layers) {
        EXPECT_EQ(layer->material->color.a, 0.5f);
    }
}

TEST_F(AdBoards, GuardsSwitchClicksOffOnlyWhileThePointerRestsOnSomethingElse) {
    // Reports its own object as the topmost UI at every point, so the outcome depends on the
    // guards' settings and not on where the pointer is.
    struct Provider : ImmersivePointerUiHitBehaviour {
        std::optional<TopUi> TryGetTopUi(Vec3) override { return TopUi{object(), "Button"}; }
    };
    Object& panel = createObject("Panel");
    auto& provider = panel.addChild("Button").add<Provider>();
    Object& board = addLoneAnchor().object();
    tick();
    // Returns whether the advert could be clicked while the finger was down. Each call also checks
    // that lifting the finger makes it clickable again, so a guard cannot leave it switched off.
    const auto clickableWhilePressed = [&] {
        touchDown({400, 240});
        const bool clickable = board.getInTree<AdView>()->isClickable();
        touchUp({400, 240});
        tick();
        EXPECT_TRUE(board.getInTree<AdView>()->isClickable());
        return clickable;
    };

    auto& worldGuard = board.add<ImmersiveWorldClickGuard>();
    worldGuard.pointerUiHit = provider;
    EXPECT_FALSE(clickableWhilePressed());
    EXPECT_FALSE(KeepSingle::isClickImmersiveAd);
    EXPECT_TRUE(log.contains("[ImmersiveWorldClickGuard] adClicks=False, topUi=Button"));
    // The button is a child of the panel, so ignoring the panel has to cover what lies beneath it.
    worldGuard.AddIgnoreUi(&panel);
    EXPECT_TRUE(clickableWhilePressed());

    // The world guard stays on the board but now ignores the panel, so the remaining results come
    // from this guard. The button belongs to the panel and leaves clicks on when that is the host;
    // with the board as host it is foreign and switches them off.
    auto& hostGuard = board.add<ImmersiveUiHostClickGuard>();
    hostGuard.pointerUiHit = provider;
    hostGuard.adUiHost = panel;
    EXPECT_TRUE(clickableWhilePressed());
    hostGuard.adUiHost = board;
    EXPECT_FALSE(clickableWhilePressed());
}

TEST_F(AdBoards, TheDiagnosticsSayWhatCoversAnAdvert) {
    auto& debug = addLoneAnchor().object().add<ImmersiveInGameDisplayAdDebugOverlay>();
    // Waits a little over a second for the overlay to poll, then joins its lines into one text.
    const auto linesAfterAPoll = [&] {
        runFor(1.1);
        std::string text;
        for (const auto& line : debug.lines()) {
            text += line.Text + "\n";
        }
        return text;
    };
    EXPECT_EQ(linesAfterAPoll(), "");
    debug.forceShowInRelease = true;
    EXPECT_THAT(linesAfterAPoll(), ::testing::EndsWith("Viewability: Viewable\nClickability: Clickable | Clickable\n"));

    host().ShowInterstitial();
    EXPECT_THAT(linesAfterAPoll(),
                ::testing::HasSubstr("Occlusion: FAIL | Covered | Layer\nViewability: Not Viewable"));
    createObject("Debugger").add<UiRaycastDebugger>();
    // Near the left edge, where the interstitial's backdrop is the one thing expected under the
    // finger.
    touchDown({10, 240});
    tick(3);
    EXPECT_EQ(countLines("[UiRaycastDebugger] Click at (10.00, 240.00), hits=1"), 1);
    EXPECT_TRUE(log.contains("[0] Backdrop, raycaster=Canvas, canvas=AdCanvas (sortingLayer=Default, sortingOrder=0)"));

    sdk->conditions.offersInspection = false;
    EXPECT_THAT(linesAfterAPoll(), ::testing::HasSubstr("type lookup failed"));
}

}  // namespace
}  // namespace tennis
