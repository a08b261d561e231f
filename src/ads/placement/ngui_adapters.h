#pragma once

#include <stdexcept>

#include "ads/package/immersive_ad_anchor.h"
#include "ads/package/immersive_click_guards.h"

// The ad package's providers for a second interface toolkit. The game has no such toolkit, so they fail when asked.
namespace tennis {

class NguiImmersiveAdAlphaSource : public ImmersiveAdAlphaSourceBehaviour {
public:
    std::optional<float> TryGetAlpha() override { throw std::logic_error("TryGetAlpha is not implemented"); }
};

class NguiImmersivePointerUiHit : public ImmersivePointerUiHitBehaviour {
public:
    std::optional<TopUi> TryGetTopUi(Vec3) override { throw std::logic_error("TryGetTopUi is not implemented"); }
};

}  // namespace tennis
