#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/package/ad_sdk.h"
#include "ads/package/immersive_ad_config.h"

namespace tennis {

// One load: raised when it is requested and again, completed, with its result.
struct ImmersiveAdLoadEventInfo {
    std::optional<std::string> adName;
    std::optional<std::string> adUnitId;
    ImmersiveAspectLoadMode aspectLoadMode = ImmersiveAspectLoadMode::None;
    std::optional<std::string> requestedAspects;  // labels joined by commas
    int aspectAttemptIndex = -1;                  // -1 when all presets are requested together
    int aspectTotal = 0;
    std::optional<std::string> loadedAspect;
    float loadedAspectRatio = 0;
    int errorCode = -1;
    std::optional<std::string> errorMessage;
    std::optional<std::string> error;

    std::string attemptText() const;  // "batch", or as "2/3"
};

// An impression, a click or a paid value.
struct ImmersiveAdEventInfo {
    std::optional<std::string> adName;
    std::optional<std::string> adUnitId;
    std::optional<std::string> aspect;
    float aspectRatio = 0;
};

class ImmersiveAdLoadEventInfoUtil {
public:
    static std::string ErrorCodeLabel(int errorCode);
    static void ApplyLoadError(ImmersiveAdLoadEventInfo& info, const std::optional<AdLoadError>& error);
    static void ApplyLoadErrorMessage(ImmersiveAdLoadEventInfo& info, int errorCode, std::string_view message);
    static ImmersiveAdEventInfo BuildDisplayEventInfo(std::string adName, std::optional<std::string> adUnitId,
                                                      const DisplayAd* ad, const ImmersiveAdLoadEventInfo* loadContext);
    static std::optional<std::string> ResolveLoadedAspectLabel(const DisplayAd* ad,
                                                               std::string_view preferredRequestedAspects);
    static float ResolveLoadedAspectRatio(const DisplayAd* ad);
};

// Whoever has taken an advert from the inventory.
class IImmersiveAdEventReceiver {
public:
    virtual ~IImmersiveAdEventReceiver() = default;

    virtual void OnAdImpression() = 0;
    virtual void OnAdClicked() = 0;
    virtual void OnAdPaidEvent(const std::optional<AdValue>& value) = 0;
};

}  // namespace tennis
