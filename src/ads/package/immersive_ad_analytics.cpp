/*
 * Turns the inventory's advert events into console lines. Once enabled, the component retries each
 * tick until an inventory exists, then connects one handler per event; each handler checks
 * logToConsole, builds the details for its event and passes them to a shared writer. Disabling
 * drops the connections, and enabling again starts the search anew.
 */
#include "ads/package/immersive_ad_analytics.h"

#include "ads/package/immersive_ad_inventory.h"
#include "engine/base/log.h"

namespace tennis {
namespace {

// A template because load records and display records are unrelated types that both carry adName
// and adUnitId; an absent one prints as blank.
template <class Info>
void logEvent(std::string_view event, const Info& info, std::string_view details) {
    logInfo("[ImmersiveAdAnalytics] {} adName={} unit={} {}", event, info.adName.value_or(""),
            info.adUnitId.value_or(""), details);
}

std::string requestText(const ImmersiveAdLoadEventInfo& info) {
    return fmt::format("aspects={} attempt={}", info.requestedAspects.value_or(""), info.attemptText());
}

std::string shapeText(const ImmersiveAdEventInfo& info) {
    return fmt::format("aspect={} ratio={}", info.aspect.value_or(""), ratioText(info.aspectRatio));
}

std::string valueText(const std::optional<AdValue>& value) {
    // Keeps a paid event that came without a value distinct from one that earned 0 micros.
    if (!value) return "value=null";
    return fmt::format("currency={} valueMicros={} precision={}", value->currencyCode, value->valueMicros,
                       nameOf(value->precision));
}

}  // namespace

void ImmersiveAdAnalytics::TrackLoadRequested(const ImmersiveAdLoadEventInfo& info) {
    if (!logToConsole) return;
    logEvent("ad_load_request", info, fmt::format("{} mode={}", requestText(info), nameOf(info.aspectLoadMode)));
}

void ImmersiveAdAnalytics::TrackLoadSucceeded(const ImmersiveAdLoadEventInfo& info) {
    if (!logToConsole) return;
    // A request may name several shapes, so the line shows what was asked beside what came, as in
    // requested=1:1,16:5 loaded=16:5 loadedRatio=3.2 attempt=batch.
    logEvent("ad_load_success", info,
             fmt::format("requested={} loaded={} loadedRatio={} attempt={}", info.requestedAspects.value_or(""),
                         info.loadedAspect.value_or(""), ratioText(info.loadedAspectRatio), info.attemptText()));
}

void ImmersiveAdAnalytics::TrackLoadFailed(const ImmersiveAdLoadEventInfo& info) {
    if (!logToConsole) return;
    logEvent("ad_load_fail", info,
             fmt::format("{} errorCode={} errorType={} errorMsg={}", requestText(info), info.errorCode,
                         ImmersiveAdLoadEventInfoUtil::ErrorCodeLabel(info.errorCode), info.errorMessage.value_or("")));
}

void ImmersiveAdAnalytics::TrackImpression(const ImmersiveAdEventInfo& info) {
    if (logToConsole) logEvent("ad_impression", info, shapeText(info));
}

void ImmersiveAdAnalytics::TrackClicked(const ImmersiveAdEventInfo& info) {
    if (logToConsole) logEvent("ad_click", info, shapeText(info));
}

void ImmersiveAdAnalytics::TrackPaid(const ImmersiveAdEventInfo& info, const std::optional<AdValue>& value) {
    if (logToConsole)
        logEvent("ad_paid", info, fmt::format("aspect={} {}", info.aspect.value_or(""), valueText(value)));
}

Routine ImmersiveAdAnalytics::subscribeWhenPossible() {
    // The enabled test comes first, so a component disabled while waiting ends the routine without
    // subscribing.
    while (isActiveAndEnabled() && !trySubscribe()) {
        co_await NextTick{};
    }
}

bool ImmersiveAdAnalytics::trySubscribe() {
    // A second routine, left over from a quick disable and enable, stops here instead of
    // connecting the handlers twice.
    if (!subscriptions_.empty()) return true;
    ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
    if (!inventory) return false;
    // The handlers are bound through pointers to virtual members, so a subclass's override of a
    // Track operation is the one called. The bound this is a raw pointer, so the connections must
    // not outlast the component.
    const auto listen = [this](auto& event, auto track) {
        subscriptions_.push_back(event.connect(std::bind_front(track, this)));
    };
    listen(inventory->AdLoadRequested, &ImmersiveAdAnalytics::TrackLoadRequested);
    listen(inventory->AdLoadSucceeded, &ImmersiveAdAnalytics::TrackLoadSucceeded);
    listen(inventory->AdLoadFailed, &ImmersiveAdAnalytics::TrackLoadFailed);
    listen(inventory->AdImpression, &ImmersiveAdAnalytics::TrackImpression);
    listen(inventory->AdClicked, &ImmersiveAdAnalytics::TrackClicked);
    listen(inventory->AdPaid, &ImmersiveAdAnalytics::TrackPaid);
    logInfo("[ImmersiveAdAnalytics] subscribed");
    return true;
}

}  // namespace tennis
