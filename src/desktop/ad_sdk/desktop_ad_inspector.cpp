/*
 * Runs the checks of the AdView on the same object and keeps the viewability results for later
 * reading.
 */
#include "desktop/ad_sdk/desktop_ad_inspector.h"

#include <algorithm>

#include "desktop/ad_sdk/ad_view.h"
#include "engine/scene/object.h"

namespace tennis {

void DesktopAdInspector::checkViewability() {
    const AdView& view = object().require<AdView>();
    // result() indexes by enum value, so kAdChecks must list the checks in that order.
    std::ranges::transform(kAdChecks, results_.begin(), [&view](AdCheck which) { return view.check(which); });
}

AdCheckResult DesktopAdInspector::checkClickability() {
    if (object().require<AdView>().isClickable()) return {.passed = true, .status = "Clickable"};
    return {.status = "Blocked", .message = "its collider is switched off"};
}

}  // namespace tennis
