#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/package/ad_sdk.h"

namespace tennis {

enum class ImmersiveAdAspectRatioPreset {
    Ratio6x5,
    Ratio1x2,
    Ratio1x1,
    Ratio32x5,
    Ratio16x5,
    Ratio364x45,
    Ratio4x5,
    Ratio97x25,
    Ratio19x10,
    Ratio39x5,
    Ratio32x10,
};

// The shapes in which adverts can be asked for.
class ImmersiveAdAspectRatios {
public:
    using Preset = ImmersiveAdAspectRatioPreset;
    using PresetList = std::vector<Preset>;

    static constexpr int Count = 11;
    static constexpr std::array<AdAspect, Count> Presets{
        {{6, 5}, {1, 2}, {1, 1}, {32, 5}, {16, 5}, {364, 45}, {4, 5}, {97, 25}, {19, 10}, {39, 5}, {32, 10}}};
    static constexpr std::array<std::string_view, Count> DisplayNames{"6:5", "1:2",   "1:1",   "32:5", "16:5", "364:45",
                                                                      "4:5", "97:25", "19:10", "39:5", "32:10"};

    static AdAspect GetSize(int index);
    static AdAspect GetSize(Preset preset) { return GetSize(static_cast<int>(preset)); }
    static AdAspect ToApi(int index) { return GetSize(index); }
    static AdAspect ToApi(Preset preset) { return GetSize(preset); }
    static std::vector<AdAspect> ToApiList(const PresetList& presets);
    static float GetAspect(Preset preset) { return GetSize(preset).ratio(); }
    static float CurrentScreenAspect();

    static PresetList DedupPresets(const PresetList& presets);  // never empty
    static PresetList OrderByScreenProximity(const PresetList& presets, float screenAspect);

    // `preferredLabels` are separated by commas. One of them wins when it is as close as the nearest preset.
    static std::optional<std::string> LabelFromAspectRatio(float aspectRatio, std::string_view preferredLabels);
    static std::optional<std::string> FirstMatchingPreferredLabel(float aspectRatio, std::string_view preferredLabels,
                                                                  float maxDiff);
    static std::optional<float> TryParseLabelRatio(std::string_view label);
};

// A ratio for the log, with at most three decimals.
std::string ratioText(float ratio);

}  // namespace tennis
