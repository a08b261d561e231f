#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace tennis {

class LayoutRect;

// Gives an overlay advert the largest scale at which it fits the free part of its host. Sizes are canvas units.
class FittedOverlayLayout {
public:
    static constexpr float DefaultRefWidth = 800;
    static constexpr float DefaultRefHeight = 480;

    virtual ~FittedOverlayLayout() = default;

    std::string adName;
    float portraitSafeTopOffset = 0;

    bool TryShow(float refWidth, float refHeight);
    bool TryRelayoutIfNeeded();  // fits again when the SDK has changed the advert's shape
    void Close();
    void Reset();
    LayoutRect* ResolveHost() const;

protected:
    struct FreeArea {
        Vec2 size;
        float offsetY = 0;  // of its centre from the host's
    };

    struct Fit {
        Vec2 displaySize{0};
        Vec2 hostSize{0};
        float offsetY = 0;
    };

    FittedOverlayLayout(std::string_view logTag, std::string overlayName)
        : adName(std::move(overlayName)), logTag_(logTag) {}

    virtual std::optional<FreeArea> freeArea(Vec2 hostSize) const = 0;
    void warn(std::string_view text) const;
    bool isLandscape() const { return _refWidth >= _refHeight; }

    float _refWidth = DefaultRefWidth;
    float _refHeight = DefaultRefHeight;
    Fit lastFit_;

private:
    bool fit(bool firstShow);
    bool refuse(std::string_view reason) const;
    float measureAspect(Vec2 adSize) const;

    std::string_view logTag_;
    float _appliedAspect = -1;
};

// Leaves room for a close button beside or above the advert.
class ImmersiveInterstitialOverlayLayout : public FittedOverlayLayout {
public:
    ImmersiveInterstitialOverlayLayout()
        : FittedOverlayLayout("ImmersiveInterstitialOverlayLayout", "overlay_interstitial") {}

    float closeMarginHorizontal = 80;
    float closeMarginVertical = 80;

    float LastDisplayWidth() const { return lastFit_.displaySize.x; }
    float LastDisplayHeight() const { return lastFit_.displaySize.y; }
    float LastHostWidth() const { return lastFit_.hostSize.x; }
    float LastHostHeight() const { return lastFit_.hostSize.y; }
    float LastAnchoredOffsetY() const { return lastFit_.offsetY; }

private:
    std::optional<FreeArea> freeArea(Vec2 hostSize) const override;
};

// Leaves room for a progress bar along the bottom.
class ImmersiveLoadingOverlayLayout : public FittedOverlayLayout {
public:
    ImmersiveLoadingOverlayLayout() : FittedOverlayLayout("ImmersiveLoadingOverlayLayout", "overlay_loading") {}

    float bottomBarHeight = 110;
    float adMarginHorizontal = 8;

private:
    std::optional<FreeArea> freeArea(Vec2 hostSize) const override;
};

}  // namespace tennis
