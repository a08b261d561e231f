/*
 * Fills the records that describe loads and displays. Failures are written into a load record as
 * code, message and combined text; display records take the shape from the load's record where it
 * is known there, and otherwise ask the advert itself.
 */
#include "ads/package/immersive_ad_event_info.h"

#include <exception>

#include <fmt/core.h>

namespace tennis {

std::string ImmersiveAdLoadEventInfo::attemptText() const {
    // The index counts from 0 and the text from 1: index 1 of 3 gives "2/3".
    return aspectAttemptIndex < 0 ? "batch" : fmt::format("{}/{}", aspectAttemptIndex + 1, aspectTotal);
}

std::string ImmersiveAdLoadEventInfoUtil::ErrorCodeLabel(int errorCode) {
    // The position is the code: 3 gives "no_fill", while 4 is past the end and gives "code_4".
    constexpr std::array kLabels{"internal", "invalid_request", "network", "no_fill"};
    if (errorCode < 0) return "unknown";
    return errorCode < std::ssize(kLabels) ? kLabels[errorCode] : fmt::format("code_{}", errorCode);
}

void ImmersiveAdLoadEventInfoUtil::ApplyLoadError(ImmersiveAdLoadEventInfo& info,
                                                  const std::optional<AdLoadError>& error) {
    info.errorCode = error ? error->code : -1;
    info.errorMessage = error ? error->message : "unknown";
    info.error = error ? fmt::format("{}: {}", error->code, error->message) : "unknown";
}

void ImmersiveAdLoadEventInfoUtil::ApplyLoadErrorMessage(ImmersiveAdLoadEventInfo& info, int errorCode,
                                                         std::string_view message) {
    ApplyLoadError(info, AdLoadError{errorCode, std::string(message)});
    // With no message the combined text would stop after the colon, as "3: ", so the code's label
    // replaces it; errorMessage stays empty.
    if (message.empty()) info.error = ErrorCodeLabel(errorCode);
}

ImmersiveAdEventInfo ImmersiveAdLoadEventInfoUtil::BuildDisplayEventInfo(std::string adName,
                                                                         std::optional<std::string> adUnitId,
                                                                         const DisplayAd* ad,
                                                                         const ImmersiveAdLoadEventInfo* loadContext) {
    // An empty context stands in for a null one, so the lines below need no null checks.
    const auto context = loadContext ? *loadContext : ImmersiveAdLoadEventInfo{};
    ImmersiveAdEventInfo info{.adName = std::move(adName),
                              .adUnitId = adUnitId ? adUnitId : context.adUnitId,
                              .aspect = context.loadedAspect,
                              .aspectRatio = context.loadedAspectRatio};
    if (!ad) return info;
    // A recorded shape wins; the advert is asked only for a label that is blank or a ratio that is
    // not above 0.
    if (info.aspect.value_or("").empty()) {
        info.aspect = ResolveLoadedAspectLabel(ad, context.requestedAspects.value_or(""));
    }
    if (info.aspectRatio <= 0) info.aspectRatio = ResolveLoadedAspectRatio(ad);
    return info;
}

std::optional<std::string> ImmersiveAdLoadEventInfoUtil::ResolveLoadedAspectLabel(
    const DisplayAd* ad, std::string_view preferredRequestedAspects) {
    // A ratio of 0, from a null advert or a failed query, gives no label.
    return ImmersiveAdAspectRatios::LabelFromAspectRatio(ResolveLoadedAspectRatio(ad), preferredRequestedAspects);
}

float ImmersiveAdLoadEventInfoUtil::ResolveLoadedAspectRatio(const DisplayAd* ad) {
    try {
        return ad ? ad->aspectRatio() : 0;
    } catch (const std::exception&) {
        // A record without a shape is still worth sending.
        return 0;
    }
}

}  // namespace tennis
