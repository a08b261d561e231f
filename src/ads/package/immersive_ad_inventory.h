/*
 * Declares the stock of preloaded adverts and the records behind it. An AdRuntime is the lasting
 * state of one configured name, while an AdLoadSession belongs to a single request and is shared
 * by the advert's handlers, the runtime and the session map. The generation number ties the two
 * together: an answer counts only if its session carries the runtime's current number. Outside
 * code works through names, takes ownership of an advert with Take and must report its end with
 * NotifyAdDestroyed.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "ads/package/immersive_ad_config.h"
#include "ads/package/immersive_ad_event_info.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace tennis {

class LayoutRect;

enum class ImmersiveReplaceAfterClickMode { Disabled, OnNextShow, ImmediateWhileShowing };

// Keeps one loaded advert ready for each configured name. All of its timers count real time.
class ImmersiveAdInventory : public Component {
public:
    static ImmersiveAdInventory* Instance() { return g_Instance.get(); }

    // Read once, in onCreate; fill it before then.
    std::vector<ImmersiveAdConfig> ads;
    bool preloadOnImmersiveReady = true;
    // Wait after the first failure. It doubles with each further failure: 5, 10, 20, 40, then 60
    // because of the ceiling below.
    float loadRetryInitialSeconds = 5;
    // Has no effect below loadRetryInitialSeconds, which then serves as the ceiling.
    float loadRetryMaxSeconds = 60;
    float readyUnusedExpireSeconds = 3600;  // 0 turns this and the two limits below off
    float replaceAfterShowWithoutClickSeconds = 30;
    // Applies together with the limit above: both must be reached before an unclicked advert is
    // replaced.
    float replaceMinShowSeconds = 2;
    ImmersiveReplaceAfterClickMode replaceAfterClick = ImmersiveReplaceAfterClickMode::OnNextShow;

    // The load signals fire in the order requested, then succeeded or failed. An answer to a
    // replaced request raises neither of the last two.
    Signal<const ImmersiveAdLoadEventInfo&> AdLoadRequested;
    Signal<const ImmersiveAdLoadEventInfo&> AdLoadSucceeded;
    Signal<const ImmersiveAdLoadEventInfo&> AdLoadFailed;
    Signal<const ImmersiveAdEventInfo&> AdImpression;
    Signal<const ImmersiveAdEventInfo&> AdClicked;
    Signal<const ImmersiveAdEventInfo&, const std::optional<AdValue>&> AdPaid;

    void PreloadAll();
    void Refresh(std::string_view adName);

    // The caller owns the advert, and `receiver` hears of it until the caller reports NotifyAdDestroyed.
    DisplayAdPtr Take(std::string_view adName, IImmersiveAdEventReceiver* receiver);
    void NotifyAdDestroyed(const DisplayAdPtr& ad);
    bool ShouldReplaceShowingAd(bool wasClicked, double shownAtRealtime, bool isNextShow, float showSeconds) const;

    // Not a plain query: an expired advert is discarded here and a new load begins.
    bool IsReady(std::string_view adName) { return findReady(adName) != nullptr; }
    bool IsLoading(std::string_view adName);
    const ImmersiveAdConfig* TryGetConfig(std::string_view adName);
    LayoutRect* TryGetReadyAdRectTransform(std::string_view adName);
    std::optional<float> TryGetReadyAdAspectRatio(std::string_view adName);
    Object& ParkRootFor(const ImmersiveAdConfig& cfg);

    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    // One request and, once it has succeeded, its advert.
    struct AdLoadSession {
        std::string AdName;
        std::weak_ptr<DisplayAd> Ad;  // the advert keeps its handlers, and they keep this record
        // Once true, the handlers for impressions, clicks and payments return at once. Nothing
        // sets it back.
        bool Voided = false;
        // Not owned. It is null until Take and again after NotifyAdDestroyed, so it must outlive
        // that span.
        IImmersiveAdEventReceiver* Receiver = nullptr;
        ImmersiveAdLoadEventInfo LoadContext;
        // Copy of the runtime's LoadGeneration at the time of the request.
        int generation = 0;
        AdLoaderKind loaderKind = AdLoaderKind::Scene3D;
        std::string aspectLog;  // begins with a blank unless it is empty

        ImmersiveAdEventInfo displayInfo() const;
    };
    using SessionPtr = std::shared_ptr<AdLoadSession>;

    // ReadyAd, ReadySession and ReadyAtRealtime are set together by park and cleared together by
    // releaseReadyAd.
    struct AdRuntime {
        ImmersiveAdConfig Config;
        DisplayAdPtr ReadyAd;
        // May be null although ReadyAd is set, when parking added no child object.
        Handle<Object> ReadyAdGo;
        SessionPtr ReadySession;
        bool Loading = false;
        // Zero or less means that no retry is pending.
        float RetryTimer = 0;
        int RetryFailCount = 0;
        double ReadyAtRealtime = -1;
        // Raised by each request that BeginLoad starts, which makes older sessions stale.
        int LoadGeneration = 0;
        int AspectLoadIndex = 0;
    };

    AdRuntime* find(std::string_view adName);
    AdRuntime* findReady(std::string_view adName);
    AdRuntime* findAwaiting(const AdLoadSession& session);
    void ensureParks();
    bool hasExpired(const AdRuntime& runtime) const;
    DisplayAdPtr releaseReadyAd(AdRuntime& runtime);
    void discardReadyAd(AdRuntime& runtime);

    void BeginLoad(AdRuntime& runtime);
    void bindHandlers(AdLoader& loader, const SessionPtr& session);
    void handleLoaded(const SessionPtr& session, const DisplayAdPtr& ad);
    void handleFailed(AdLoadSession& session, const std::optional<AdLoadError>& error);
    void park(AdRuntime& runtime, const SessionPtr& session, const DisplayAdPtr& ad);
    static void advanceAspectAfterSuccess(AdRuntime& runtime);
    static bool scheduleNextAspect(AdRuntime& runtime);
    void scheduleRetry(AdRuntime& runtime) const;

    static inline Handle<ImmersiveAdInventory> g_Instance;
    std::vector<AdRuntime> _runtimes;  // in the order of `ads`
    // Holds parked and taken adverts alike. As the key shares ownership, a taken advert that is
    // not reported stays alive until onDestroy.
    std::map<DisplayAdPtr, SessionPtr> _sessionsByAd;
    Handle<Object> _worldPark;
    Handle<Object> _canvasPark;
};

}  // namespace tennis
