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

// The pictures are drawn for the interstitial, which shows them beyond the reference size. Art needs no more than twice
// the texels of the canvas units it covers, so a picture shown smaller is loaded smaller; below the reference size,
// every overlay takes the pictures for that size, so that they share them.
TexturePtr pictureFor(const std::string& path, float referenceUnits, float scale) {
    const TexturePtr full = loadTexture(path);
    const float widthUnits = referenceUnits * std::max(scale, 1.0f);
    if (!full || !(widthUnits > 0)) return full;
    // Halvings only, so that overlays of different sizes more often share one.
    int factor =
        static_cast<int>(std::bit_floor(static_cast<unsigned>(std::max(1.0f, full->width() / (2 * widthUnits)))));
    // Texels are merged in whole squares: a factor that left some over would cut them off and shift the picture.
    while (factor > 1 && (full->width() % factor != 0 || full->height() % factor != 0))
        factor /= 2;
    return loadShrunkTexture(path, factor);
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
        if (!picture.empty()) image.texture = pictureFor(picture, rect.width * kWidth, ad.localScale.x);
    }
}

// The advert is built before anyone knows where it will be shown, and the same one may be shown at another size later.
void CanvasAdView::setScale(float scale) {
    AdView::setScale(scale);
    for (Object* layer : object().children()) {
        auto* image = layer->get<CanvasImage>();
        if (!image || !image->texture) continue;
        image->texture = pictureFor(image->texture->name(), layer->require<LayoutRect>().sizeDelta.x, scale);
    }
}

Rect CanvasAdView::screenRect() const {
    return object().require<LayoutRect>().screenRect();
}

}  // namespace tennis
