/*
 * Converts between the listed shapes, width-to-height ratios and text labels such as 16:5. Lists
 * of presets are freed of duplicates before they become a request or are sorted by nearness to the
 * screen's shape; in the other direction, a ratio is matched to the nearest preset, with preferred
 * labels winning a tie. An invalid index or empty list falls back to 1:1, while a ratio or label
 * that cannot be used gives an empty result.
 */
#include "ads/package/immersive_ad_aspect_ratios.h"

#include <algorithm>
#include <charconv>

#include "engine/base/log.h"
#include "engine/base/screen.h"

namespace tennis {
namespace {

constexpr auto kFallback = ImmersiveAdAspectRatioPreset::Ratio1x1;
constexpr float kTieTolerance = 0.0001f;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> parseInteger(std::string_view text) {
    text = trimmed(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number in int's range: an empty text, "16a" and an overflow are
    // all refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

AdAspect ImmersiveAdAspectRatios::GetSize(int index) {
    if (index >= 0 && index < Count) return Presets[index];
    logWarning("[ImmersiveAdAspectRatios] 无效索引 {}，回退 1:1 (index=2)。", index);
    return GetSize(kFallback);
}

std::vector<AdAspect> ImmersiveAdAspectRatios::ToApiList(const PresetList& presets) {
    std::vector<AdAspect> aspects;
    for (const Preset preset : DedupPresets(presets)) {
        aspects.push_back(ToApi(preset));
    }
    return aspects;
}

float ImmersiveAdAspectRatios::CurrentScreenAspect() {
    return AdAspect{screen::width(), screen::height()}.ratio();
}

ImmersiveAdAspectRatios::PresetList ImmersiveAdAspectRatios::DedupPresets(const PresetList& presets) {
    PresetList unique;
    for (const Preset preset : presets) {
        // The first occurrence keeps its place, so 1:1, 6:5, 1:1 becomes 1:1, 6:5.
        if (std::ranges::find(unique, preset) == unique.end()) unique.push_back(preset);
    }
    return unique.empty() ? PresetList{kFallback} : unique;
}

ImmersiveAdAspectRatios::PresetList ImmersiveAdAspectRatios::OrderByScreenProximity(const PresetList& presets,
                                                                                    float screenAspect) {
    PresetList order = DedupPresets(presets);
    if (screenAspect <= 0) return order;
    // Stable, so equally near presets stay in list order. For a screen of 1.78, 6:5, 1:1 and 19:10
    // differ by 0.58, 0.78 and 0.12 and come out as 19:10, 6:5, 1:1.
    std::ranges::stable_sort(order, {}, [=](Preset preset) { return std::abs(GetAspect(preset) - screenAspect); });
    return order;
}

std::optional<std::string> ImmersiveAdAspectRatios::LabelFromAspectRatio(float aspectRatio,
                                                                         std::string_view preferredLabels) {
    if (aspectRatio <= 0) return std::nullopt;
    const auto difference = [=](const AdAspect& preset) { return std::abs(preset.ratio() - aspectRatio); };
    const auto nearest = std::ranges::min_element(Presets, {}, difference);
    // 16:5 and 32:10 are both 3.2, and min_element gives the first, 16:5. With "1:1,32:10"
    // preferred, 1:1 misses by 2.2 and 32:10 by 0, so the answer is "32:10".
    return FirstMatchingPreferredLabel(aspectRatio, preferredLabels, difference(*nearest))
        .value_or(std::string(DisplayNames[nearest - Presets.begin()]));
}

std::optional<std::string> ImmersiveAdAspectRatios::FirstMatchingPreferredLabel(float aspectRatio,
                                                                                std::string_view preferredLabels,
                                                                                float maxDiff) {
    if (aspectRatio <= 0 || maxDiff < 0) return std::nullopt;
    for (std::size_t start = 0; start < preferredLabels.size();) {
        // The last label has no comma, so find gives npos and min cuts it to the end; start then
        // passes the size and ends the loop.
        const std::size_t end = std::min(preferredLabels.find(',', start), preferredLabels.size());
        const std::string_view label = trimmed(preferredLabels.substr(start, end - start));
        const auto ratio = TryParseLabelRatio(label);
        // The first label within the limit wins, even if a later one is closer.
        if (ratio && std::abs(*ratio - aspectRatio) <= maxDiff + kTieTolerance) return std::string(label);
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<float> ImmersiveAdAspectRatios::TryParseLabelRatio(std::string_view label) {
    const auto colon = label.find(':');
    if (colon == label.npos) return std::nullopt;
    const auto width = parseInteger(label.substr(0, colon));
    const auto height = parseInteger(label.substr(colon + 1));
    // A height of 0 would make ratio() answer 1, so it is refused here instead.
    if (!width || !height || *height <= 0) return std::nullopt;
    return AdAspect{*width, *height}.ratio();
}

std::string ratioText(float ratio) {
    std::string text = fmt::format("{:.3f}", ratio);
    // The point stops the trimming: 3.200 becomes "3.2", 1.000 becomes "1." and then "1", and
    // 10.000 keeps its 0 as "10".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace tennis
