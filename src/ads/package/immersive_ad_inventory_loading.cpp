/*
 * Carries a request from BeginLoad to a parked advert or a scheduled retry. BeginLoad fills a
 * loader and a session and binds handlers that share the session. The answer is accepted only if
 * findAwaiting still matches its generation. handleLoaded then parks the advert and announces it,
 * while handleFailed announces the error and sets the timer that onUpdate counts down. In
 * sequential modes a failure first moves on to the next aspect, and the doubling wait begins only
 * when the list has run out.
 */
#include <algorithm>

#include "ads/package/immersive_ad_inventory.h"
#include "ads/package/immersive_in_game_ad_mgr.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

using Ratios = ImmersiveAdAspectRatios;
using InfoUtil = ImmersiveAdLoadEventInfoUtil;

// Keeps a configured wait of zero or less from producing a timer that onUpdate would read as no
// retry pending.
constexpr float kShortestRetrySeconds = 0.1f;
// Far past any ceiling, and far short of overflowing a float.
constexpr int kMostDoublings = 64;

// Worked out afresh at each call, and with ScreenPriority from the screen's current aspect.
// AspectLoadIndex is a position in this list, so code that uses the index must take it from here
// and not from config.aspectRatios.
std::vector<AdAspect> aspectOrder(const ImmersiveAdConfig& config) {
    const bool byScreen = config.aspectLoadMode == ImmersiveAspectLoadMode::ScreenPriority;
    return Ratios::ToApiList(byScreen
                                 ? Ratios::OrderByScreenProximity(config.aspectRatios, Ratios::CurrentScreenAspect())
                                 : config.aspectRatios);
}

// As "16:5 (2/3)".
std::string stepText(const std::vector<AdAspect>& order, int index) {
    // The index counts from 0 and the text from 1, so index 1 of 3 reads "(2/3)". The index must
    // lie within the list.
    return fmt::format("{} ({}/{})", order[index].label(), index + 1, order.size());
}

std::string aspectLogText(const ImmersiveAdConfig& config, const std::vector<AdAspect>& order, int index) {
    // Without sequential loading the whole list goes out in one request, so there is no single
    // step to name.
    if (!config.UsesSequentialAspectLoad()) return "";
    std::string text = fmt::format(" aspect={} mode={}", stepText(order, index), nameOf(config.aspectLoadMode));
    if (config.aspectLoadMode == ImmersiveAspectLoadMode::ScreenPriority) {
        text += " screen≈" + ratioText(Ratios::CurrentScreenAspect());
    }
    return text;
}

std::string joinedLabels(const std::vector<AdAspect>& aspects) {
    std::string labels;
    for (const AdAspect& aspect : aspects) {
        // Puts a comma before each label but the first; an empty list gives an empty text.
        labels += (labels.empty() ? "" : ",") + aspect.label();
    }
    return labels;
}

}  // namespace

ImmersiveAdEventInfo ImmersiveAdInventory::AdLoadSession::displayInfo() const {
    // The temporary from lock() lives until the call returns, so the advert cannot vanish while it
    // is being read. If it is already gone, a null pointer is passed.
    return InfoUtil::BuildDisplayEventInfo(AdName, LoadContext.adUnitId, Ad.lock().get(), &LoadContext);
}

void ImmersiveAdInventory::BeginLoad(AdRuntime& runtime) {
    // Callers need not check for a running request. When the SDK is not ready the call leaves the
    // runtime unchanged and schedules nothing.
    if (runtime.Loading || !ImmersiveInGameAdMgr::isLiveAndInitialized()) return;
    const ImmersiveAdConfig& config = runtime.Config;
    // Returns before Loading is set and without a retry, as waiting would not fill in a missing
    // id.
    if (config.adUnitId.empty()) {
        logError("[ImmersiveAdInventory] adUnitId 为空 adName={}", config.adName);
        return;
    }
    // Set before AdLoadRequested is emitted, so a listener that calls PreloadAll does not start a
    // second request for this name.
    runtime.Loading = true;

    const auto order = aspectOrder(config);
    const bool sequential = config.UsesSequentialAspectLoad();
    // Brings an index past the end of the list back to the first aspect before it is used below.
    if (runtime.AspectLoadIndex >= std::ssize(order)) runtime.AspectLoadIndex = 0;
    // A sequential request carries one aspect, any other the whole list. With three aspects and
    // index 1, only the second is asked for.
    AdLoader loader{.adUnitId = config.adUnitId,
                    .kind = config.IsOverlayType() ? AdLoaderKind::Canvas : AdLoaderKind::Scene3D,
                    .aspects = sequential ? std::vector{order[runtime.AspectLoadIndex]} : order,
                    .optimizeAspectRatio = config.optimizeAspectRatio};
    // Takes copies of everything the handlers need later, since they may run after the runtime is
    // gone. An aspectAttemptIndex of -1 marks a request for the whole list. Raising LoadGeneration
    // here makes answers to earlier requests stale.
    const auto session = std::make_shared<AdLoadSession>(
        AdLoadSession{.AdName = config.adName,
                      .LoadContext = {.adName = config.adName,
                                      .adUnitId = config.adUnitId,
                                      .aspectLoadMode = config.aspectLoadMode,
                                      .requestedAspects = joinedLabels(loader.aspects),
                                      .aspectAttemptIndex = sequential ? runtime.AspectLoadIndex : -1,
                                      .aspectTotal = static_cast<int>(order.size())},
                      .generation = ++runtime.LoadGeneration,
                      .loaderKind = loader.kind,
                      .aspectLog = aspectLogText(config, order, runtime.AspectLoadIndex)});
    // The handlers must be in place before the loader is moved into load.
    bindHandlers(loader, session);

    // Emitted before load, so listeners hear of the request before its outcome even if the SDK
    // answers at once.
    AdLoadRequested.emit(session->LoadContext);
    AdSdk::current().load(std::move(loader));
    // The loader has been moved away, so its kind is read from the session.
    logInfo("[ImmersiveAdInventory] Loading adName={} unit={} loader={}{}", config.adName, config.adUnitId,
            nameOf(session->loaderKind), session->aspectLog);
}

// The SDK may keep these handlers for longer than the inventory lives.
void ImmersiveAdInventory::bindHandlers(AdLoader& loader, const SessionPtr& session) {
    // A handle instead of `this`, so that the handlers can tell when the inventory is gone.
    const Handle self(this);
    loader.onLoaded = [self, session](const DisplayAdPtr& ad) {
        if (self && self->findAwaiting(*session)) return self->handleLoaded(session, ad);
        // The answer came too late: the inventory is gone or a newer request has replaced this
        // one. Nobody would own the advert, so it is destroyed here.
        session->Voided = true;
        if (ad) tryDestroy(*ad);
    };
    loader.onFailed = [self, session](const std::optional<AdLoadError>& error) {
        // A failure of a replaced request is dropped, or it would clear Loading and set a retry
        // while the newer request is still running.
        if (self && self->findAwaiting(*session)) self->handleFailed(*session, error);
    };
    loader.onImpression = [self, session] {
        // This test also covers `self`: onDestroy voids each session left in the map, so a parked
        // or taken advert has no live session after the inventory ends. The same holds for the two
        // handlers below.
        if (session->Voided) return;
        self->AdImpression.emit(session->displayInfo());
        // Receiver is read after the signal, because a listener may have reported the advert
        // destroyed and so cleared it. While the advert is still parked there is no receiver and
        // only the signal fires.
        if (session->Receiver) session->Receiver->OnAdImpression();
    };
    loader.onClicked = [self, session] {
        if (session->Voided) return;
        self->AdClicked.emit(session->displayInfo());
        if (session->Receiver) session->Receiver->OnAdClicked();
    };
    loader.onPaid = [self, session](const std::optional<AdValue>& value) {
        if (session->Voided) return;
        self->AdPaid.emit(session->displayInfo(), value);
        if (session->Receiver) session->Receiver->OnAdPaidEvent(value);
    };
}

// Null once a newer request has replaced this one.
ImmersiveAdInventory::AdRuntime* ImmersiveAdInventory::findAwaiting(const AdLoadSession& session) {
    AdRuntime* runtime = find(session.AdName);
    // For example, after Refresh during request 4 the runtime holds 5, so an answer from session 4
    // gets null.
    return runtime && runtime->LoadGeneration == session.generation ? runtime : nullptr;
}

void ImmersiveAdInventory::handleLoaded(const SessionPtr& session, const DisplayAdPtr& ad) {
    // The handler in bindHandlers has already found this runtime, so the pointer is not null here.
    AdRuntime& runtime = *findAwaiting(*session);
    runtime.Loading = false;
    runtime.RetryFailCount = 0;
    advanceAspectAfterSuccess(runtime);
    if (!ad) {
        session->Voided = true;
        logError("[ImmersiveAdInventory] Loaded ad is null adName={}", session->AdName);
        scheduleRetry(runtime);
        return;
    }
    // Voids and destroys an advert that is still parked, as park would overwrite the only
    // reference the runtime has to it.
    discardReadyAd(runtime);
    park(runtime, session, ad);

    ImmersiveAdLoadEventInfo& info = session->LoadContext;
    info.loadedAspect = InfoUtil::ResolveLoadedAspectLabel(ad.get(), *info.requestedAspects);
    info.loadedAspectRatio = InfoUtil::ResolveLoadedAspectRatio(ad.get());
    // Comes after park, so a listener can already find the advert with IsReady or Take it.
    AdLoadSucceeded.emit(info);
    logInfo("[ImmersiveAdInventory] Ready adName={} type={} loader={}{}", session->AdName,
            nameOf(runtime.Config.adType), nameOf(session->loaderKind), session->aspectLog);
}

void ImmersiveAdInventory::park(AdRuntime& runtime, const SessionPtr& session, const DisplayAdPtr& ad) {
    Object& holder = ParkRootFor(runtime.Config);
    // setParent does not tell which object it added, so the child count shows it. If the count
    // goes from 2 to 3, the last child is the advert's object; if it stays the same, ReadyAdGo is
    // null while the advert still counts as ready.
    const std::size_t parkedBefore = holder.children().size();
    ad->setParent(holder);
    runtime.ReadyAdGo = holder.children().size() > parkedBefore ? holder.children().back() : nullptr;
    runtime.ReadyAd = ad;
    runtime.ReadySession = session;
    runtime.ReadyAtRealtime = clocks::realTime();
    session->Ad = ad;
    // From here on the session can be found by its advert, which NotifyAdDestroyed needs in order
    // to void it.
    _sessionsByAd[ad] = session;
}

void ImmersiveAdInventory::handleFailed(AdLoadSession& session, const std::optional<AdLoadError>& error) {
    AdRuntime& runtime = *findAwaiting(session);
    // Nothing more is expected from this request, so its remaining handlers are silenced.
    session.Voided = true;
    runtime.Loading = false;
    ImmersiveAdLoadEventInfo& info = session.LoadContext;
    // Fills in the error fields that both the signal and the log line below read.
    InfoUtil::ApplyLoadError(info, error);
    AdLoadFailed.emit(info);
    logWarning("[ImmersiveAdInventory] Load failed adName={}{} code={}{}", session.AdName, session.aspectLog,
               info.errorCode, info.errorMessage->empty() ? "" : " msg=" + *info.errorMessage);
    scheduleRetry(runtime);
}

void ImmersiveAdInventory::advanceAspectAfterSuccess(AdRuntime& runtime) {
    // Outside DebugCycle each success returns to the first aspect, so the next load starts with
    // the preferred one.
    if (runtime.Config.aspectLoadMode != ImmersiveAspectLoadMode::DebugCycle) {
        runtime.AspectLoadIndex = 0;
        return;
    }
    const auto order = aspectOrder(runtime.Config);
    // Wraps at the end of the list: with three aspects the index runs 0, 1, 2, 0.
    runtime.AspectLoadIndex = (runtime.AspectLoadIndex + 1) % static_cast<int>(order.size());
    logInfo("[ImmersiveAdInventory] DebugCycle next aspect adName={} -> {}", runtime.Config.adName,
            stepText(order, runtime.AspectLoadIndex));
}

// False when every aspect has had its turn.
bool ImmersiveAdInventory::scheduleNextAspect(AdRuntime& runtime) {
    const ImmersiveAdConfig& config = runtime.Config;
    const auto order = aspectOrder(config);
    logInfo("[ImmersiveAdInventory] Aspect load failed adName={} aspect={} mode={}", config.adName,
            stepText(order, runtime.AspectLoadIndex), nameOf(config.aspectLoadMode));
    // With three aspects, a failure at index 0 gives 1 and the short wait below. A failure at
    // index 2 gives 3, which resets the index to 0 and leaves the longer wait to scheduleRetry.
    if (++runtime.AspectLoadIndex >= std::ssize(order)) {
        runtime.AspectLoadIndex = 0;
        logInfo("[ImmersiveAdInventory] All aspects failed, exponential retry adName={}", config.adName);
        return false;
    }
    runtime.RetryTimer = std::max(config.aspectLoadFailNextSeconds, kShortestRetrySeconds);
    logInfo("[ImmersiveAdInventory] Next aspect in {}s adName={} next={} mode={}", runtime.RetryTimer, config.adName,
            stepText(order, runtime.AspectLoadIndex), nameOf(config.aspectLoadMode));
    return true;
}

void ImmersiveAdInventory::scheduleRetry(AdRuntime& runtime) const {
    // While aspects remain, RetryFailCount is left alone, so the doubling counts whole passes
    // through the list and not single requests.
    if (runtime.Config.UsesSequentialAspectLoad() && scheduleNextAspect(runtime)) return;
    const float base = std::max(loadRetryInitialSeconds, kShortestRetrySeconds);
    const float ceiling = std::max(loadRetryMaxSeconds, base);
    // With the defaults, counts 0, 1, 2 and 3 give 5, 10, 20 and 40 s. Count 4 would give 80,
    // which the ceiling cuts to 60.
    runtime.RetryTimer = std::min(std::ldexp(base, std::min(runtime.RetryFailCount, kMostDoublings)), ceiling);
    // Raised after the wait is worked out, so the first failure gets the undoubled one. A success
    // or Refresh sets it back to 0.
    ++runtime.RetryFailCount;
    logInfo("[ImmersiveAdInventory] Retry scheduled adName={} in={}s failCount={}", runtime.Config.adName,
            runtime.RetryTimer, runtime.RetryFailCount);
}

}  // namespace tennis
