#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/package/ad_sdk.h"

namespace tennis {

// An advert that was taken from the inventory, with what the replacement rule needs to know about it.
struct HeldAd {
    DisplayAdPtr Ad;
    double ShownAtRealtime = -1;  // until it is first shown
    float ShowSeconds = 0;
    bool Clicked = false;

    // Whether the rule asks for another advert, and the inventory has one.
    bool isDueForReplacement(std::string_view adName, bool isNextShow) const;

    // Destroys the advert and starts afresh. Gives the SDK's complaint, if any.
    std::optional<std::string> release();
};

}  // namespace tennis
