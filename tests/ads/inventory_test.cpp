/*
 * Checks how the inventory requests, keeps, hands out and discards adverts for a single name.
 * Every request is recorded with its aspects and the real time since the one before, so the tests
 * can compare whole schedules. Long waits use a few large ticks, and the SDK's conditions decide
 * whether loads succeed.
 */
#include "ads/ads_test.h"
#include "ads/package/immersive_ad_analytics.h"
#include "engine/base/clock.h"

namespace tennis {
namespace {

using enum ImmersiveAdAspectRatioPreset;
using Ratios = ImmersiveAdAspectRatios;
using ::testing::ElementsAre;

const AdLoadError kNoFill{3, "No fill."};

// An inventory of the one name "ad", with every request noted.
class AdInventory : public AdsTest {
protected:
    // The listener is connected before the SDK is started, so that the very first request is
    // recorded as well.
    void launchWith(ImmersiveAspectLoadMode mode, Ratios::PresetList presets) {
        launch();
        sdk->conditions.loadSeconds = 0;
        instantiate({"Ads", [&](Object& root) {
                         root.add<ImmersiveAdAnalytics>();
                         root.add<ImmersiveInGameAdMgr>();
                         root.add<ImmersiveAdInventory>().ads = {
                             {.adName = "ad", .adUnitId = "unit", .aspectRatios = presets, .aspectLoadMode = mode}};
                     }});
        requested = inventory().AdLoadRequested.connect([this](const ImmersiveAdLoadEventInfo& info) {
            // The first request has none before it, so pauses is always one entry shorter than
            // aspects.
            if (!aspects.empty()) pauses.push_back(static_cast<int>(std::lround(clocks::realTime() - lastRequest)));
            lastRequest = clocks::realTime();
            aspects.push_back(*info.requestedAspects);
        });
        MobileAdsBackend::EnsureRegistered();
        VarnelAds::OnCreate();
        runFor(1);
    }

    Connection requested;
    std::vector<std::string> aspects;
    std::vector<int> pauses;  // whole seconds between requests
    double lastRequest = 0;
};

TEST_F(AdInventory, BacksOffInRealTimeAndStartsOverAfterASuccess) {
    sdk->conditions.loadError = kNoFill;
    // The repeated 1:1 is meant to be dropped, which is why the logged list reads 1:1,6:5.
    launchWith(ImmersiveAspectLoadMode::None, {Ratio1x1, Ratio6x5, Ratio1x1});
    clocks::setTimeScale(0);
    runFor(200);
    // These add up to 195 seconds, so all six fit into the 200, although game time stands still.
    EXPECT_THAT(pauses, ElementsAre(5, 10, 20, 40, 60, 60));
    EXPECT_TRUE(
        log.contains("ad_load_fail adName=ad unit=unit aspects=1:1,6:5 attempt=batch errorCode=3 errorType=no_fill "
                     "errorMsg=No fill."));

    sdk->conditions.loadError.reset();
    // Sixty seconds covers the longest pause, so a retry succeeds in this time. Taking that advert
    // starts a new request, whose failure must be followed by 5 seconds again and not 60.
    runFor(60);
    sdk->conditions.loadError = kNoFill;
    ASSERT_TRUE(inventory().Take("ad", nullptr));
    runFor(6);
    EXPECT_EQ(pauses.back(), 5);
}

TEST_F(AdInventory, BackOffStaysAtItsCeilingAfterHundredsOfFailures) {
    sdk->conditions.loadError = kNoFill;
    launchWith(ImmersiveAspectLoadMode::None, {Ratio1x1});
    // Doubling 5 seconds three hundred times would overflow an int or a float, so the pause has to
    // stay limited however high the count goes.
    for (int failure = 0; failure < 300; ++failure) {
        runtime->tick(60);
        tick(2);
    }
    EXPECT_TRUE(log.contains("Retry scheduled adName=ad in=60s failCount=300"));
}

TEST_F(AdInventory, StepsThroughTheAspectsNearestTheScreenFirstBeforeBackingOff) {
    sdk->conditions.loadError = kNoFill;
    launchWith(ImmersiveAspectLoadMode::ScreenPriority, {Ratio1x1, Ratio16x5, Ratio19x10});
    runFor(11);

    // The screen's ratio is 1.667. 19:10 is 0.23 away, 1:1 is 0.67 and 16:5 is 1.53, which gives
    // the order. Steps within a round are 2 seconds apart, and the 5 second back-off comes only
    // after all three have failed.
    EXPECT_THAT(aspects, ElementsAre("19:10", "1:1", "16:5", "19:10", "1:1"));
    EXPECT_THAT(pauses, ElementsAre(2, 2, 5, 2));
    EXPECT_TRUE(log.contains("loader=Scene3D aspect=1:1 (2/3) mode=ScreenPriority screen≈1.667"));
}

TEST_F(AdInventory, TakingRefillsAtOnceAndDebugCycleMovesOn) {
    launchWith(ImmersiveAspectLoadMode::DebugCycle, {Ratio32x10, Ratio1x2});
    EXPECT_TRUE(log.contains("requested=32:10 loaded=32:10 loadedRatio=3.2 attempt=1/2"));

    EXPECT_TRUE(inventory().Take("ad", nullptr));
    EXPECT_TRUE(inventory().IsLoading("ad"));
    // The first take emptied the stock and its replacement is still loading, so a second take gets
    // nothing.
    EXPECT_FALSE(inventory().Take("ad", nullptr));
    tick(2);

    EXPECT_EQ(inventory().TryGetReadyAdAspectRatio("ad"), 0.5f);
    EXPECT_THAT(aspects, ElementsAre("32:10", "1:2"));
}

TEST_F(AdInventory, AnAdvertUntakenForAnHourIsDestroyedAndReloaded) {
    launchWith(ImmersiveAspectLoadMode::None, {Ratio1x1});
    const Handle<AdView> first = findComponent<AdView>(Include::Inactive);
    // With the second spent in launchWith the advert is about 3599 seconds old, just under the
    // hour; the next two seconds carry it over.
    runtime->tick(3598);
    EXPECT_TRUE(first);
    runFor(2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(inventory().IsReady("ad"));

    // Disabled, the inventory no longer updates itself, so the query has to discover the age. It
    // also starts the third request.
    inventory().setEnabled(false);
    runtime->tick(3600);
    EXPECT_FALSE(inventory().IsReady("ad")) << "asking notices the age too";
    EXPECT_EQ(aspects.size(), 3u);
}

TEST_F(AdInventory, TheResultOfAReplacedRequestIsDestroyedSilently) {
    launchWith(ImmersiveAspectLoadMode::None, {Ratio1x1});
    inventory().Refresh("ad");
    inventory().Refresh("ad");
    runFor(1);

    // One success is the load at launch and the other the second refresh. The first refresh was
    // overtaken, so it adds neither a log line nor a surviving view.
    EXPECT_EQ(countLines("ad_load_success"), 2);
    EXPECT_EQ(findComponents<AdView>(Include::Inactive).size(), 1u);
}

TEST(AdAspectLabels, ARequestedLabelWinsOnlyWhenItIsAsCloseAsAnyPreset) {
    // 32:10 equals 3.2 just as 16:5 does, so the requested label wins; 6:5 is further from 1.05
    // than 1:1 and loses. A ratio of 0 has no label. In the last case the malformed entries are
    // skipped and 4:2 matches 2.
    const std::tuple<float, const char*, const char*> cases[] = {
        {3.2f, "", "16:5"},      {3.2f, "1:1, 32:10", "32:10"},     {1.05f, "6:5", "1:1"},
        {0, "1:1", "(nothing)"}, {2, ":1,2:,2:0,2,x:y,4:2", "4:2"},
    };
    for (const auto& [ratio, preferred, expected] : cases) {
        EXPECT_EQ(Ratios::LabelFromAspectRatio(ratio, preferred).value_or("(nothing)"), expected) << preferred;
    }
}

}  // namespace
}  // namespace tennis
