#include <bit>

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

// The pictures are drawn for the interstitial. An overlay is never wider than the reference size in canvas units, and
// art needs no more than twice the texels of the units it covers, so a picture in a small overlay is loaded smaller.
TexturePtr pictureFor(const std::string& path, float widthUnits) {
    const TexturePtr full = loadTexture(path);
    if (!full || !(widthUnits > 0)) return full;
    // Halvings only, so that overlays of different sizes more often share one.
    const auto factor = std::bit_floor(static_cast<unsigned>(std::max(1.0f, full->width() / (2 * widthUnits))));
    return loadShrunkTexture(path, static_cast<int>(factor));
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
        if (!picture.empty()) image.texture = pictureFor(picture, rect.width * kWidth);
    }
}

Rect CanvasAdView::screenRect() const {
    return object().require<LayoutRect>().screenRect();
}

}  // namespace tennis
