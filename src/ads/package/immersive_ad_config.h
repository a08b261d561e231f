#pragma once

#include <array>
#include <string>
#include <string_view>

#include "ads/package/immersive_ad_aspect_ratios.h"

namespace tennis {

enum class ImmersiveAdType { UI_NGUI, UI_UGUI, SCENE_3D };

enum class ImmersiveAspectLoadMode {
    None,            // all presets in one request
    ScreenPriority,  // one per request, the nearest to the screen's shape first
    ListOrder,       // one per request, as listed
    DebugCycle,      // the next preset after every success too
};

constexpr std::string_view nameOf(ImmersiveAdType type) {
    return std::array{"UI_NGUI", "UI_UGUI", "SCENE_3D"}.at(static_cast<std::size_t>(type));
}

constexpr std::string_view nameOf(ImmersiveAspectLoadMode mode) {
    return std::array{"None", "ScreenPriority", "ListOrder", "DebugCycle"}.at(static_cast<std::size_t>(mode));
}

struct ImmersiveAdConfig {
    std::string adName;
    ImmersiveAdType adType = ImmersiveAdType::SCENE_3D;
    std::string adUnitId;
    ImmersiveAdAspectRatios::PresetList aspectRatios{ImmersiveAdAspectRatioPreset::Ratio1x1};
    ImmersiveAspectLoadMode aspectLoadMode = ImmersiveAspectLoadMode::None;
    float aspectLoadFailNextSeconds = 2;
    bool optimizeAspectRatio = false;

    bool IsOverlayType() const { return adType == ImmersiveAdType::UI_UGUI; }
    bool UsesSequentialAspectLoad() const { return aspectLoadMode != ImmersiveAspectLoadMode::None; }
};

}  // namespace tennis
