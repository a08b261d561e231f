#include "desktop/ad_sdk/desktop_display_ad.h"

#include "engine/render/renderers.h"

namespace tennis {

void DesktopDisplayAd::destroy() {
    if (!view_) return;
    object().setActive(false);
    object().destroy();
}

// The artwork and its order stay; the material brings the way in which it is lit.
bool DesktopDisplayAd::setMaterial(const Material& material) {
    const auto layers = object().getAllInTree<MeshRenderer>();
    for (MeshRenderer* layer : layers) {
        layer->material->shader = material.shader;
        layer->material->params = material.params;
        layer->material->color *= material.color;
    }
    return !layers.empty();
}

void DesktopDisplayAd::setChildLocalZOffset(float offset) {
    for (float z = 0; Object * layer : object().children()) {
        layer->localPosition.z = z;
        z -= offset;
    }
}

}  // namespace tennis
