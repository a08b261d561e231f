/*
 * Hands out preloaded adverts by name and keeps a replacement on the way. onCreate turns the
 * configured list into one runtime per name, and onUpdate and the callers then move each runtime
 * between loading, ready and waiting for a retry. Lookups that need a ready advert go through
 * findReady, which drops an expired one first. Take gives the advert to a caller but leaves its
 * session in the session map, while discardReadyAd voids the session and destroys the advert. A
 * taken advert stays in that map until NotifyAdDestroyed or onDestroy removes it.
 */
#include "ads/package/immersive_ad_inventory.h"

#include <algorithm>

#include "ads/package/immersive_in_game_ad_mgr.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/canvas/layout_rect.h"
#include "engine/scene/object.h"

namespace tennis {

// The first instance wins. A duplicate asks for its own destruction before it has any runtime, and
// onDestroy then does nothing for it because g_Instance points elsewhere.
void ImmersiveAdInventory::onCreate() {
    if (g_Instance) {
        logWarning("[ImmersiveAdInventory] 已存在实例，销毁重复物体。");
        destroy();
        return;
    }
    g_Instance = this;
    object().keepAcrossScenes();
    ensureParks();
    // Each runtime holds its own copy of the config, so later changes to `ads` have no effect. The
    // first entry of a name is kept, and an entry with an empty name is dropped without a log
    // line. The vector does not grow after this loop, which keeps pointers from find valid until
    // onDestroy clears it.
    for (const ImmersiveAdConfig& config : ads) {
        if (find(config.adName)) {
            logWarning("[ImmersiveAdInventory] 重复 adName: {}", config.adName);
        } else if (!config.adName.empty()) {
            _runtimes.push_back({.Config = config});
        }
    }
    if (!preloadOnImmersiveReady) return;
    // Captures a handle instead of `this`, since the gate may open after this object is gone.
    ImmersiveInGameAdMgr::OnImmersiveReady.add([self = g_Instance] {
        if (self) self->PreloadAll();
    });
}

void ImmersiveAdInventory::onUpdate() {
    for (AdRuntime& runtime : _runtimes) {
        if (hasExpired(runtime)) {
            logInfo("[ImmersiveAdInventory] Ready 未用过期 adName={} after={}s", runtime.Config.adName,
                    readyUnusedExpireSeconds);
            discardReadyAd(runtime);
            BeginLoad(runtime);
        } else if (!runtime.ReadyAd && !runtime.Loading && runtime.RetryTimer > 0) {
            // A timer above zero means that a retry is pending. Once it reaches zero or less it
            // starts one load and is not counted down again until a failure sets it anew.
            runtime.RetryTimer -= clocks::realDelta();
            if (runtime.RetryTimer <= 0) BeginLoad(runtime);
        }
    }
}

void ImmersiveAdInventory::onDestroy() {
    if (g_Instance != this) return;
    // Parked adverts are destroyed first. Whatever the map still holds belongs to callers, so the
    // loop after this one only voids those sessions, which silences their handlers. Each call
    // removes one entry, so that loop ends.
    for (AdRuntime& runtime : _runtimes) {
        discardReadyAd(runtime);
    }
    while (!_sessionsByAd.empty()) {
        NotifyAdDestroyed(_sessionsByAd.begin()->first);
    }
    _runtimes.clear();
    g_Instance = nullptr;
}

void ImmersiveAdInventory::PreloadAll() {
    if (!ImmersiveInGameAdMgr::isLiveAndInitialized()) {
        logWarning("[ImmersiveAdInventory] Immersive 未就绪，跳过 PreloadAll。");
        return;
    }
    for (AdRuntime& runtime : _runtimes) {
        // A name that is already loading is ignored by BeginLoad, so repeated calls do not double
        // the requests. A pending retry is not waited for.
        if (!runtime.ReadyAd) BeginLoad(runtime);
    }
}

void ImmersiveAdInventory::Refresh(std::string_view adName) {
    AdRuntime* runtime = find(adName);
    if (!runtime) {
        logWarning("[ImmersiveAdInventory] 未知 adName: {}", adName);
        return;
    }
    // Clearing Loading lets BeginLoad start even while a request is in flight. The new request
    // raises LoadGeneration, so a late answer to the old one no longer matches and its advert is
    // destroyed.
    discardReadyAd(*runtime);
    runtime->Loading = false;
    runtime->RetryTimer = 0;
    runtime->RetryFailCount = 0;
    runtime->AspectLoadIndex = 0;
    BeginLoad(*runtime);
}

DisplayAdPtr ImmersiveAdInventory::Take(std::string_view adName, IImmersiveAdEventReceiver* receiver) {
    AdRuntime* runtime = findReady(adName);
    if (!runtime) return nullptr;
    // Must come before releaseReadyAd, which clears ReadySession. The session lives on in
    // _sessionsByAd and in the advert's handlers, so events reach the receiver from here on.
    runtime->ReadySession->Receiver = receiver;
    DisplayAdPtr ad = releaseReadyAd(*runtime);
    // DebugCycle keeps the index that the last success moved on, so the next load asks for the
    // next aspect.
    if (runtime->Config.aspectLoadMode != ImmersiveAspectLoadMode::DebugCycle) runtime->AspectLoadIndex = 0;
    BeginLoad(*runtime);
    logInfo("[ImmersiveAdInventory] Take adName={}", adName);
    return ad;
}

void ImmersiveAdInventory::NotifyAdDestroyed(const DisplayAdPtr& ad) {
    // Extracting the entry makes a second report of the same advert do nothing, as does a report
    // of an unknown one. The advert itself is not destroyed here.
    if (const auto entry = _sessionsByAd.extract(ad)) {
        entry.mapped()->Receiver = nullptr;
        entry.mapped()->Voided = true;
    }
}

bool ImmersiveAdInventory::ShouldReplaceShowingAd(bool wasClicked, double shownAtRealtime, bool isNextShow,
                                                  float showSeconds) const {
    using enum ImmersiveReplaceAfterClickMode;
    if (wasClicked && (replaceAfterClick == ImmediateWhileShowing || (replaceAfterClick == OnNextShow && isNextShow))) {
        return true;
    }
    // A click that does not call for replacement still falls through to this time rule. With the
    // defaults, an advert shown at 100 s is replaced at 131 s if showSeconds is 3 (31 >= 30 and 3
    // >= 2), but kept if showSeconds is 1.
    if (shownAtRealtime < 0 || replaceAfterShowWithoutClickSeconds <= 0) return false;
    return clocks::realTime() - shownAtRealtime >= replaceAfterShowWithoutClickSeconds &&
           showSeconds >= replaceMinShowSeconds;
}

bool ImmersiveAdInventory::IsLoading(std::string_view adName) {
    const AdRuntime* runtime = find(adName);
    return runtime && runtime->Loading;
}

// The pointer leads into _runtimes, so it must not be kept past onDestroy.
const ImmersiveAdConfig* ImmersiveAdInventory::TryGetConfig(std::string_view adName) {
    const AdRuntime* runtime = find(adName);
    return runtime ? &runtime->Config : nullptr;
}

LayoutRect* ImmersiveAdInventory::TryGetReadyAdRectTransform(std::string_view adName) {
    const AdRuntime* runtime = findReady(adName);
    return runtime && runtime->ReadyAdGo ? runtime->ReadyAdGo->get<LayoutRect>() : nullptr;
}

std::optional<float> ImmersiveAdInventory::TryGetReadyAdAspectRatio(std::string_view adName) {
    const AdRuntime* runtime = findReady(adName);
    try {
        // No ready advert, a ratio of zero or less, and an exception from the advert all end in an
        // empty result.
        if (const float ratio = runtime ? runtime->ReadyAd->aspectRatio() : 0; ratio > 0) return ratio;
    } catch (const std::exception& error) {
        logWarning("[ImmersiveAdInventory] Reading the aspect ratio failed adName={} {}", adName, error.what());
    }
    return std::nullopt;
}

Object& ImmersiveAdInventory::ParkRootFor(const ImmersiveAdConfig& cfg) {
    ensureParks();
    return cfg.IsOverlayType() ? *_canvasPark : *_worldPark;
}

ImmersiveAdInventory::AdRuntime* ImmersiveAdInventory::find(std::string_view adName) {
    const auto found =
        std::ranges::find_if(_runtimes, [=](const auto& entry) { return entry.Config.adName == adName; });
    return found == _runtimes.end() ? nullptr : &*found;
}

// The application may have been asleep, so an advert can have expired since the last update.
ImmersiveAdInventory::AdRuntime* ImmersiveAdInventory::findReady(std::string_view adName) {
    AdRuntime* runtime = find(adName);
    if (!runtime) return nullptr;
    if (hasExpired(*runtime)) {
        logInfo("[ImmersiveAdInventory] Ready 未用过期(访问时) adName={}", adName);
        discardReadyAd(*runtime);
        BeginLoad(*runtime);
    }
    // After an expiry this is null unless the new load has already finished inside BeginLoad.
    return runtime->ReadyAd ? runtime : nullptr;
}

// Creates a park only while its handle is empty, so ParkRootFor can call this each time without
// adding a second one.
void ImmersiveAdInventory::ensureParks() {
    const auto ensure = [this](Handle<Object>& holder, const char* name) {
        if (holder) return;
        holder = object().addChild(name);
        holder->setActive(false);
    };
    ensure(_worldPark, "InventoryWorldPark");
    ensure(_canvasPark, "InventoryCanvasPark");
}

// With a limit of 3600, an advert that became ready at 500 s expires at 4100 s.
bool ImmersiveAdInventory::hasExpired(const AdRuntime& runtime) const {
    return runtime.ReadyAd && readyUnusedExpireSeconds > 0 &&
           clocks::realTime() - runtime.ReadyAtRealtime >= readyUnusedExpireSeconds;
}

// Resets the ready fields together and leaves _sessionsByAd alone, because Take still needs the
// session there.
DisplayAdPtr ImmersiveAdInventory::releaseReadyAd(AdRuntime& runtime) {
    runtime.ReadyAdGo = nullptr;
    runtime.ReadySession = nullptr;
    runtime.ReadyAtRealtime = -1;
    return std::exchange(runtime.ReadyAd, nullptr);
}

void ImmersiveAdInventory::discardReadyAd(AdRuntime& runtime) {
    const DisplayAdPtr ad = releaseReadyAd(runtime);
    if (!ad) return;
    // Voiding comes before destruction, so an event raised while the advert is being destroyed
    // reaches nobody. The local pointer keeps the advert alive through both steps.
    NotifyAdDestroyed(ad);
    if (const auto failure = tryDestroy(*ad)) logWarning("[ImmersiveAdInventory] Destroy ReadyAd: {}", *failure);
}

}  // namespace tennis
