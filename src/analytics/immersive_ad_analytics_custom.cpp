/*
 * Builds a record from each advert event and hands it to the collector. Every Track method lets
 * the base class handle the event first and then, if uploading is on, passes it to the method for
 * load events or the one for display events. Both start from newAdEvent, which fills in the fields
 * common to the two kinds.
 */
#include "analytics/immersive_ad_analytics_custom.h"

#include <nlohmann/json.hpp>

#include "analytics/app_analytics_collector.h"

namespace tennis {
namespace {

using Record = AppAnalyticsCollector::Record;

// The longest beginning of UTF-8 text that is made of whole characters and fits that many UTF-16 code units.
std::string_view cutToCodeUnits(std::string_view text, std::size_t limit) {
    // Units are added only at a character's first byte, so a cut can only fall there. With a limit
    // of 3, "ab" followed by a four-byte character would make 4 units, so "ab" is returned.
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool continuesCharacter = (byte & 0xc0) == 0x80;
        // Characters that take four bytes in UTF-8 are a surrogate pair in UTF-16.
        if (!continuesCharacter) units += byte >= 0xf0 ? 2 : 1;
        if (units > limit) return text.substr(0, i);
    }
    return text;
}

std::string firstAspect(const std::string& aspects) {
    // "a,b" gives "a"; without a comma, find returns npos and the whole text is kept.
    return aspects.empty() ? "unknown" : aspects.substr(0, aspects.find(','));
}

template <class Info>
Record newAdEvent(std::string_view eventName, const Info& info) {
    // Set again for every event, before the collector stamps the record, so that a change of the
    // flag during the run takes effect with the next event.
    AppAnalyticsCollector::IsTestData = ImmersiveAdAnalyticsCustom::IsTestData;
    Record record = AppAnalyticsCollector::NewEvent(eventName);
    record["ad_unit_id"] = info.adUnitId.value_or("unknown");
    record["ad_name"] = info.adName.value_or("unknown");
    return record;
}

}  // namespace

void ImmersiveAdAnalyticsCustom::onStart() {
    // With uploading off, the collector's settings stay as they are and nothing is flushed from
    // here.
    if (!uploadToCustom) return;
    AppAnalyticsCollector::IsTestData = IsTestData;
    AppAnalyticsCollector::LogEventsToConsole = logCollectedEvents;
    // This also sends what earlier runs left behind.
    AppAnalyticsCollector::RequestFlush();
}

// The flag is read at each event, so uploading can be switched during the run; the base class gets
// the event either way.
void ImmersiveAdAnalyticsCustom::TrackLoadRequested(const ImmersiveAdLoadEventInfo& info) {
    ImmersiveAdAnalytics::TrackLoadRequested(info);
    if (uploadToCustom) LogCustomLoadEvent("immersive_ad_load_request", info);
}

void ImmersiveAdAnalyticsCustom::TrackLoadSucceeded(const ImmersiveAdLoadEventInfo& info) {
    ImmersiveAdAnalytics::TrackLoadSucceeded(info);
    if (uploadToCustom) LogCustomLoadEvent("immersive_ad_load_success", info);
}

void ImmersiveAdAnalyticsCustom::TrackLoadFailed(const ImmersiveAdLoadEventInfo& info) {
    ImmersiveAdAnalytics::TrackLoadFailed(info);
    if (uploadToCustom) LogCustomLoadEvent("immersive_ad_load_fail", info);
}

void ImmersiveAdAnalyticsCustom::TrackImpression(const ImmersiveAdEventInfo& info) {
    ImmersiveAdAnalytics::TrackImpression(info);
    // No value is passed, so the record has neither currency nor amount.
    if (uploadToCustom) LogCustomDisplayEvent("immersive_ad_impression", info, std::nullopt);
}

void ImmersiveAdAnalyticsCustom::TrackClicked(const ImmersiveAdEventInfo& info) {
    ImmersiveAdAnalytics::TrackClicked(info);
    if (uploadToCustom) LogCustomDisplayEvent("immersive_ad_click", info, std::nullopt);
}

void ImmersiveAdAnalyticsCustom::TrackPaid(const ImmersiveAdEventInfo& info, const std::optional<AdValue>& value) {
    ImmersiveAdAnalytics::TrackPaid(info, value);
    // The value may be absent here too; the event is still recorded, without the two money fields.
    if (uploadToCustom) LogCustomDisplayEvent("immersive_ad_paid", info, value);
}

void ImmersiveAdAnalyticsCustom::LogCustomLoadEvent(std::string_view eventName, const ImmersiveAdLoadEventInfo& info) {
    Record record = newAdEvent(eventName, info);
    // A missing list of aspects is treated like an empty one, and both are reported as "unknown".
    record["aspect"] = firstAspect(info.requestedAspects.value_or(""));
    record["aspect_mode"] = nameOf(info.aspectLoadMode);
    record["attempt"] = info.attemptText();
    // The code and its label go into every load record, including requests and successes, while
    // the message appears only if there is one.
    record["error_code"] = info.errorCode;
    record["error_type"] = ImmersiveAdLoadEventInfoUtil::ErrorCodeLabel(info.errorCode);
    // The limit counts UTF-16 units, so the text kept may be longer than 512 in bytes.
    if (info.errorMessage) record["error_message"] = cutToCodeUnits(*info.errorMessage, ErrorMessageMaxLength);
    record["loaded_aspect"] = info.loadedAspect.value_or("");
    AppAnalyticsCollector::CollectEvent(std::move(record));
}

void ImmersiveAdAnalyticsCustom::LogCustomDisplayEvent(std::string_view eventName, const ImmersiveAdEventInfo& info,
                                                       const std::optional<AdValue>& value) {
    Record record = newAdEvent(eventName, info);
    record["aspect"] = info.aspect.value_or("unknown");
    if (value) {
        record["currency"] = value->currencyCode;
        record["value_micros"] = value->valueMicros;
    }
    AppAnalyticsCollector::CollectEvent(std::move(record));
}

}  // namespace tennis
