/*
 * Declares an analytics component that extends the base class's tracking with records of its own.
 * The tracking overrides feed two virtual methods, so a subclass can change what is recorded
 * without touching the tracking.
 */
#pragma once

#include <string_view>

#include "ads/package/immersive_ad_analytics.h"

namespace tennis {

// Turns each of the inventory's advert events into a record for the collector.
class ImmersiveAdAnalyticsCustom : public ImmersiveAdAnalytics {
public:
    static constexpr std::size_t ErrorMessageMaxLength = 512;  // UTF-16 code units, as the server counts them
    // Copied to the collector at the start and before each record.
    static inline bool IsTestData = false;

    // While false, events reach only the base class.
    bool uploadToCustom = true;
    // Copied to the collector once, in onStart, so setting it later has no effect.
    bool logCollectedEvents = false;

    void TrackLoadRequested(const ImmersiveAdLoadEventInfo& info) override;
    void TrackLoadSucceeded(const ImmersiveAdLoadEventInfo& info) override;
    void TrackLoadFailed(const ImmersiveAdLoadEventInfo& info) override;
    void TrackImpression(const ImmersiveAdEventInfo& info) override;
    void TrackClicked(const ImmersiveAdEventInfo& info) override;
    void TrackPaid(const ImmersiveAdEventInfo& info, const std::optional<AdValue>& value) override;

    virtual void LogCustomLoadEvent(std::string_view eventName, const ImmersiveAdLoadEventInfo& info);
    virtual void LogCustomDisplayEvent(std::string_view eventName, const ImmersiveAdEventInfo& info,
                                       const std::optional<AdValue>& value);

    void onCreate() override { logToConsole = false; }
    void onStart() override;
};

}  // namespace tennis
