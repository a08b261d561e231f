#pragma once

#include <vector>

#include "ads/package/immersive_ad_event_info.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace tennis {

// Listens to the inventory and hands each event to a Track operation, which here writes one line to the log.
class ImmersiveAdAnalytics : public Component {
public:
    bool logToConsole = true;

    virtual void TrackLoadRequested(const ImmersiveAdLoadEventInfo& info);
    virtual void TrackLoadSucceeded(const ImmersiveAdLoadEventInfo& info);
    virtual void TrackLoadFailed(const ImmersiveAdLoadEventInfo& info);
    virtual void TrackImpression(const ImmersiveAdEventInfo& info);
    virtual void TrackClicked(const ImmersiveAdEventInfo& info);
    virtual void TrackPaid(const ImmersiveAdEventInfo& info, const std::optional<AdValue>& value);

    void onEnable() override { startRoutine(subscribeWhenPossible()); }
    void onDisable() override { subscriptions_.clear(); }

private:
    Routine subscribeWhenPossible();
    bool trySubscribe();

    std::vector<Connection> subscriptions_;
};

}  // namespace tennis
