/*
 * Scales an overlay advert to fit its host and hands the result to ImmersiveOverlayMgr. TryShow
 * stores the reference size, then fit measures advert and host, asks the subclass's freeArea what
 * space is left, and shows the advert at the resulting scale. TryRelayoutIfNeeded goes through the
 * same fit later, but only changes the scale of an advert already showing. The reference size
 * decides between landscape and portrait margins, so it must be set before fitting.
 */
#include "ads/package/immersive_overlay_layouts.h"

#include <algorithm>

#include "ads/package/immersive_overlay_mgr.h"
#include "ads/package/nearly_equal.h"
#include "engine/base/log.h"
#include "engine/canvas/layout_rect.h"

namespace tennis {
namespace {

// Margins shrink with a host that is narrower than the reference, and grow a little on a much wider one.
float marginFactor(float relativeAspect) {
    // A host half as wide in proportion as the reference gives 0.5. Ratios from 1 to 1.5 give 1,
    // and anything above 1.5 gives 1.2.
    return relativeAspect > 1.5f ? 1.2f : std::clamp(relativeAspect, 0.0f, 1.0f);
}

}  // namespace

// Returns false without side effects on the reference size if no advert is ready. A width or
// height that is not positive is replaced by its default on its own, without touching the other.
bool FittedOverlayLayout::TryShow(float refWidth, float refHeight) {
    ImmersiveOverlayMgr* overlays = ImmersiveOverlayMgr::Instance();
    if (!overlays) {
        warn("ImmersiveOverlayMgr 未找到。");
        return false;
    }
    if (!overlays->IsReady(adName)) return false;
    _refWidth = refWidth > 0 ? refWidth : DefaultRefWidth;
    _refHeight = refHeight > 0 ? refHeight : DefaultRefHeight;
    return fit(true);
}

bool FittedOverlayLayout::TryRelayoutIfNeeded() {
    ImmersiveOverlayMgr* overlays = ImmersiveOverlayMgr::Instance();
    if (!overlays || !overlays->IsShowing(adName)) return false;
    const auto aspect = overlays->TryGetAdAspectRatio(adName);
    // The aspect is compared with the one last fitted, so repeated calls cost little while the
    // shape is stable. A failed fit leaves _appliedAspect as it was, and the next call tries
    // again.
    if (!aspect || nearlyEqual(*aspect, _appliedAspect) || !fit(false)) return false;
    logInfo("[{}] Relayout after aspect change adName={} aspect={:.3f}", logTag_, adName, *aspect);
    return true;
}

void FittedOverlayLayout::Close() {
    if (auto* overlays = ImmersiveOverlayMgr::Instance()) overlays->Close(adName);
    Reset();
}

void FittedOverlayLayout::Reset() {
    lastFit_ = {};
    _refWidth = DefaultRefWidth;
    _refHeight = DefaultRefHeight;
    // No positive ratio equals -1, so the next aspect reading counts as a change.
    _appliedAspect = -1;
}

LayoutRect* FittedOverlayLayout::ResolveHost() const {
    const ImmersiveOverlayMgr* overlays = ImmersiveOverlayMgr::Instance();
    return overlays ? overlays->firstHostOf(adName) : nullptr;
}

// Callers must have checked that the manager exists, since it is dereferenced here. State is
// stored only after the manager accepts the scale, so a refusal keeps the previous fit.
bool FittedOverlayLayout::fit(bool firstShow) {
    ImmersiveOverlayMgr& overlays = *ImmersiveOverlayMgr::Instance();
    const LayoutRect* ad = overlays.TryGetAdRectTransform(adName);
    if (!ad) return refuse("未取到 RectTransform");
    const LayoutRect* host = ResolveHost();
    if (!host) return refuse("未找到 Host");
    const Vec2 adSize = ad->size();
    const float aspect = measureAspect(adSize);
    if (adSize.x <= 0 || adSize.y <= 0 || aspect <= 0) return refuse("尺寸无效");
    const auto area = freeArea(host->size());
    if (!area) return false;

    // The height comes from the measured aspect, not from the rectangle. A width of 300 at aspect
    // 1.2 gives 300 x 250; in a free area of 640 x 480 the scale is min(2.13, 1.92) = 1.92,
    // displayed as 576 x 480.
    const Vec2 unscaled{adSize.x, adSize.x / aspect};
    const float scale = std::min(area->size.x / unscaled.x, area->size.y / unscaled.y);
    const bool applied = firstShow
                             ? overlays.Show(adName, {.scale = scale, .anchoredPosition = Vec3(0, area->offsetY, 0)})
                             : overlays.TrySetShowingScale(adName, scale);
    if (!applied) return refuse(firstShow ? "Show 失败" : "Relayout 失败");
    _appliedAspect = aspect;
    lastFit_ = {.displaySize = unscaled * scale, .hostSize = host->size(), .offsetY = area->offsetY};
    return true;
}

// Falls back to the rectangle's own proportions. A rectangle without height yields 0, which fit
// refuses.
float FittedOverlayLayout::measureAspect(Vec2 adSize) const {
    if (const auto aspect = ImmersiveOverlayMgr::Instance()->TryGetAdAspectRatio(adName)) return *aspect;
    warn("未取到宽高比，回退 adRt adName=" + adName);
    return adSize.y > 0 ? adSize.x / adSize.y : 0;
}

bool FittedOverlayLayout::refuse(std::string_view reason) const {
    warn(fmt::format("{} adName={}", reason, adName));
    return false;
}

void FittedOverlayLayout::warn(std::string_view text) const {
    logWarning("[{}] {}", logTag_, text);
}

std::optional<FittedOverlayLayout::FreeArea> ImmersiveInterstitialOverlayLayout::freeArea(Vec2 hostSize) const {
    if (hostSize.y <= 0) {
        warn("Host 高度无效");
        return std::nullopt;
    }
    const float factor = marginFactor((hostSize.x / hostSize.y) / (_refWidth / _refHeight));
    const Vec2 margin = isLandscape() ? Vec2(closeMarginHorizontal, 0) : Vec2(0, closeMarginVertical);
    const float top = isLandscape() ? 0 : std::max(portraitSafeTopOffset, 0.0f);
    // The margin is taken from both sides, which keeps the advert centred. With the default
    // reference and margins, a host of 800 x 480 has factor 1 and leaves 640 x 480.
    const Vec2 size = hostSize - 2 * factor * glm::max(margin, 0.0f) - Vec2(0, top);
    if (size.x <= 0 || size.y <= 0) {
        warn("Host 可用区域无效");
        return std::nullopt;
    }
    // Only the top inset is one-sided, so the centre moves down by half of it: an inset of 40
    // gives -20.
    return FreeArea{size, -top / 2};
}

std::optional<FittedOverlayLayout::FreeArea> ImmersiveLoadingOverlayLayout::freeArea(Vec2 hostSize) const {
    const float bottom = std::max(bottomBarHeight, 0.0f);
    const float top = isLandscape() ? 0 : std::max(portraitSafeTopOffset, 0.0f);
    const float side = isLandscape() ? std::max(adMarginHorizontal, 0.0f) : 0;
    // Checked before subtracting, so the height below is above zero and only the width needs a
    // second test.
    if (hostSize.y <= bottom + top) {
        warn(fmt::format("bottomBar/safeTop 过大 hostH={}", hostSize.y));
        return std::nullopt;
    }
    const Vec2 size = hostSize - Vec2(2 * side, bottom + top);
    if (size.x <= 0) {
        warn("上方可用区域无效");
        return std::nullopt;
    }
    // The centre moves away from the larger inset. In a portrait host 800 high with 110 below and
    // 40 above, the area is 650 high and its centre lies (110 - 40) / 2 = 35 above the host's.
    return FreeArea{size, (bottom - top) / 2};
}

}  // namespace tennis
