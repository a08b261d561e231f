#include "ads/package/immersive_overlay_mgr.h"
#include "desktop/ad_sdk/ad_view.h"
#include "engine/canvas/graphics.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

constexpr float kWidth = ImmersiveOverlayMgr::AdReferenceSize;
constexpr float kCornerRadius = 8;
// A dark edge that sets the advert off from whatever is behind it.
constexpr float kEdgeWidth = 4;
constexpr Color kEdgeColor = rgb(0x040a1c, 0.35f);

CanvasImage& addImage(Object& ad, const Rect& units, Color color) {
    Object& layer = ad.addChild("Layer");
    auto& rect = layer.add<LayoutRect>();
    rect.pin(Vec2(0), Vec2(0), units.min());
    rect.sizeDelta = units.size();
    auto& image = layer.add<CanvasImage>();
    image.color = color;
    return image;
}

}  // namespace

void CanvasAdView::build(const std::vector<ArtworkLayer>& layers) {
    Object& ad = object();
    if (!ad.get<LayoutRect>()) {
        ad.add<LayoutRect>();
        // It has no shape: it is only the switch by which the game forbids clicks.
        ad.add<Collider>();
    }
    const Vec2 size{kWidth, kWidth / aspectRatio()};
    ad.require<LayoutRect>().sizeDelta = size;

    const Rect edge{-kEdgeWidth, -kEdgeWidth, size.x + 2 * kEdgeWidth, size.y + 2 * kEdgeWidth};
    addImage(ad, edge, kEdgeColor).cornerRadius = kCornerRadius + kEdgeWidth;
    for (const auto& [picture, rect, color] : layers) {
        CanvasImage& image =
            addImage(ad, {rect.x * kWidth, rect.y * kWidth, rect.width * kWidth, rect.height * kWidth}, color);
        image.cornerRadius = kCornerRadius;
        if (!picture.empty()) image.texture = loadTexture(picture);
    }
}

Rect CanvasAdView::screenRect() const {
    return object().require<LayoutRect>().screenRect();
}

}  // namespace tennis
