/*
 * Lists the dims that are really drawn, for others to copy their darkness. Dims join at the end
 * when enabled, and showing walks them in that order, leaving out those whose picture is missing,
 * inactive or on no active layer.
 */
#include "ui_toolkit/screen_dim.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "ui_toolkit/gui_layer.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {

std::vector<Color> ScreenDim::showing() {
    std::vector<Color> colours;
    if (GUILayer::hideAll) return colours;
    for (const auto& dim : enabled_) {
        const GUITexture* picture = dim ? dim->object().get<GUITexture>() : nullptr;
        // A dim drawn by no camera darkens nothing.
        if (!picture || !picture->isActiveAndEnabled() || !GUILayer::TryGetCamera(*picture)) continue;
        Color colour = dim->colour;
        // Textures are drawn at twice their colour, so an alpha of 0.5 already counts as full;
        // 0.25 halves the dim's opacity.
        colour.a *= std::clamp(picture->m_Color.a / GUITexture::kNeutralTint.a, 0.0f, 1.0f);
        colours.push_back(colour);
    }
    return colours;
}

void ScreenDim::onEnable() {
    enabled_.emplace_back(this);
}

void ScreenDim::onDisable() {
    // Handles that have gone empty are swept out along with this one.
    std::erase_if(enabled_, [this](const Handle<ScreenDim>& dim) { return !dim || dim.get() == this; });
}

}  // namespace tennis
