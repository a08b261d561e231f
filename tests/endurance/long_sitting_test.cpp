#include <malloc.h>

#include "ads/placement/keep_single.h"
#include "endurance/endurance.h"
#include "engine/base/asset_cache.h"
#include "engine/base/clock.h"
#include "engine/render/frame.h"
#include "support/career_test.h"

namespace tennis {
namespace {

struct Footprint {
    std::size_t objects;
    std::size_t assets;
    // Without a GPU, the driver's copies of textures and meshes are on the heap too. Those of the adverts' pictures in
    // use are left out, for which adverts are held when a match ends is a matter of their rotation: the pictures are
    // assets, whose count is watched, and a copy kept after its picture has gone still counts here.
    double heapMiB;
    double advertPicturesMiB;

    static Footprint measure() {
        constexpr double kMiB = 1024 * 1024;
        const auto heap = mallinfo2();
        const double pictures = static_cast<double>(rendering::heldPictureBytes("Ads/")) / kMiB;
        return {objectCount(), AssetCacheBase::cachedAssetCount(),
                static_cast<double>(heap.uordblks + heap.hblkhd) / kMiB - pictures, pictures};
    }
};

class LongSitting : public CareerTest {
protected:
    // From the main menu and back to it, drawing each stage so that the renderer takes on all that it would.
    void playMatch(std::string_view court) {
        startQuickMatch(court);
        runFor(2.5);
        driver->game().draw();
        skipWalkOn();
        driver->game().draw();
        driver->setBot(ScriptedPlayer::kGood);
        runUntil([] { return clocks::timeScale() == 0; }, "the result", 1800);
        driver->setBot(std::nullopt);
        driver->game().draw();
        if (KeepSingle::Instance()->IsInterstitialShowing()) tap("closeButton");
        tap("btBackToMenu");
        waitForButton("btQuickPlay");
        runFor(1);
        driver->game().draw();
    }
};

TEST_F(LongSitting, MemoryObjectsAndAssetsLevelOff) {
    // With a worker for each core, the rasteriser's share of the heap swings by over 10 MiB with the load. Drawn on
    // the game's own thread, the heap takes the same course in every run.
    setenv("LP_NUM_THREADS", "0", 1);
    constexpr std::array kCourts{"btGround1", "btGround2", "btGround3"};
    options.adFree = false;
    launchCareer();

    std::vector<Footprint> after;
    for (int match = 0; match < shortOrLong(8, 50) && !HasFailure(); ++match) {
        playMatch(kCourts[match % kCourts.size()]);
        after.push_back(Footprint::measure());
        fmt::print("match {}: {} objects, {} assets, {:.2f} MiB besides {:.2f} MiB of advert pictures\n", match + 1,
                   after.back().objects, after.back().assets, after.back().heapMiB, after.back().advertPicturesMiB);
    }

    // Adverts come and go, and each court has its own objects, so the leanest moments of each half are compared.
    const auto middle = after.begin() + std::ssize(after) / 2;
    const auto growth = [&](auto field) {
        const auto leanest = [field](auto from, auto to) {
            return (*std::ranges::min_element(from, to, {}, field)).*field;
        };
        return static_cast<double>(leanest(middle, after.end())) - static_cast<double>(leanest(after.begin(), middle));
    };
    EXPECT_LE(growth(&Footprint::objects), 12);
    EXPECT_LE(growth(&Footprint::assets), 3);
    // Once the first half has loaded every court, a match may add at most a quarter of a MiB.
    const std::ranges::subrange late(middle, after.end());
    const double lateGrowthMiB = late.back().heapMiB - std::ranges::min(late, {}, &Footprint::heapMiB).heapMiB;
    EXPECT_LE(lateGrowthMiB, 0.25 * static_cast<double>(late.size()));
}

}  // namespace
}  // namespace tennis
