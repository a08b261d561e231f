/*
 * Plays the part of an advertising SDK by answering each request after a configurable delay.
 * Requests pass through after(), which runs them as routines on one lasting object; a load then
 * ends in finishLoad(), which reports a failure or builds a hidden advert and hands it over. The
 * pending steps capture this SDK by pointer, so it has to outlive them.
 */
#include "desktop/ad_sdk/desktop_ad_sdk.h"

#include <algorithm>

#include "ads/package/immersive_ad_aspect_ratios.h"
#include "desktop/ad_sdk/desktop_ad_inspector.h"
#include "desktop/ad_sdk/desktop_display_ad.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace tennis {
namespace {

constexpr int kInvalidRequest = 1;

// Both parameters are taken by value, so that they live in the coroutine's frame while it waits; a
// reference could dangle by the time the step runs.
Routine runLater(float realSeconds, std::function<void()> step) {
    co_await RealSeconds{realSeconds};
    step();
}

// The first that was asked for, or the nearest to the screen's shape when the choice is left to the SDK.
float chooseAspectRatio(const AdLoader& loader) {
    // The list must not be empty, here or in the search below; finishLoad() rejects an empty one
    // first.
    if (!loader.optimizeAspectRatio) return loader.aspects.front().ratio();
    const float screenRatio = ImmersiveAdAspectRatios::CurrentScreenAspect();
    // With a screen ratio of 1.8 and aspects of 1.0 and 1.5, the distances are 0.8 and 0.3, so 1.5
    // is chosen. The earlier aspect wins a tie.
    return std::ranges::min(loader.aspects, {}, [=](AdAspect aspect) { return std::abs(aspect.ratio() - screenRatio); })
        .ratio();
}

}  // namespace

void DesktopAdSdk::initialize(std::function<void(std::optional<AdSdkStatus>)> completion) {
    after(conditions.startSeconds, [this, completion] {
        const AdAdapterStatus adapter{"InventedBrands", "Ready", roundHalfEven(conditions.startSeconds * 1000)};
        completion(conditions.reportsStatus ? std::optional(AdSdkStatus{adapter}) : std::nullopt);
    });
}

void DesktopAdSdk::initializeImmersive(std::function<void()> completion) {
    after(conditions.startSeconds, std::move(completion));
}

void DesktopAdSdk::setMeasureCamera(Camera& camera) {
    AdView::measureCamera = camera;
}

void DesktopAdSdk::load(AdLoader loader) {
    after(conditions.loadSeconds, [this, loader = std::move(loader)] { finishLoad(loader); });
}

std::optional<AdInspectorType> DesktopAdSdk::inspectorType(AdLoaderKind kind) const {
    if (!conditions.offersInspection) return std::nullopt;
    return AdInspectorType{.name = "DesktopAdInspector", .kind = kind, .addTo = [kind](Object& ad) -> AdInspector& {
                               return ad.add<DesktopAdInspector>(kind);
                           }};
}

void DesktopAdSdk::after(float realSeconds, std::function<void()> step) {
    // Created on first use and kept across scenes, so a change of scene does not cut off the steps
    // still waiting.
    if (!timers_) {
        Object& holder = createObject("DesktopAdSdk");
        holder.keepAcrossScenes();
        timers_ = holder.add<Component>();
    }
    timers_->startRoutine(runLater(realSeconds, std::move(step)));
}

void DesktopAdSdk::finishLoad(const AdLoader& loader) {
    // The conditions are read when the delay ends, so an error set while a load is waiting still
    // fails it.
    if (conditions.loadError) return loader.onFailed(conditions.loadError);
    if (loader.aspects.empty()) return loader.onFailed(AdLoadError{kInvalidRequest, "No aspect was asked for."});

    Object& ad = createObject(std::string(kAdObjectPrefix) + "AD");
    // Stays off until DesktopDisplayAd::show() switches it on, so the receiver can place and scale
    // it first.
    ad.setActive(false);
    const int brand = nextBrandFor(loader.adUnitId);
    const float ratio = chooseAspectRatio(loader);
    if (loader.kind == AdLoaderKind::Canvas) {
        ad.add<CanvasAdView>(loader, brand, ratio);
    } else {
        ad.add<SceneAdView>(loader, brand, ratio);
    }
    loader.onLoaded(std::make_shared<DesktopDisplayAd>(ad.require<AdView>()));
}

// Each unit goes round the brands from a start of its own, so neither neighbours nor successors look alike.
int DesktopAdSdk::nextBrandFor(const std::string& adUnitId) {
    // The size is taken before the insertion: the first unit starts at 0, the second at 1. A
    // second unit that loads three times therefore gets 1, 2 and 3, whatever the other units load.
    return brandByUnit_.try_emplace(adUnitId, static_cast<int>(brandByUnit_.size())).first->second++;
}

}  // namespace tennis
