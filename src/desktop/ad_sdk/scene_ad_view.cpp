#include "desktop/ad_sdk/ad_view.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/renderers.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

// The layers lie too close together for the depth buffer, so they are blended in order, before the scene's own
// transparent things.
constexpr int kFirstLayerQueue = kTransparentQueue - 100;
constexpr float kThickness = 0.01f;

}  // namespace

void SceneAdView::build(const std::vector<ArtworkLayer>& layers) {
    Object& ad = object();
    const Vec2 size{1, 1 / aspectRatio()};
    if (!ad.get<BoxCollider>()) ad.add<BoxCollider>();
    ad.require<BoxCollider>().size = {size, kThickness};

    // The pictures are drawn for the interstitial; a board, even in the walk-on's close shots, shows them far smaller.
    std::vector<TexturePtr> pictures;
    for (int queue = kFirstLayerQueue; const auto& [picture, rect, color] : layers) {
        Object& layer = ad.addChild("Layer");
        layer.localPosition = {rect.center() - size / 2.0f, 0};
        layer.localScale = {rect.size(), 1};
        auto& renderer = layer.add<MeshRenderer>();
        renderer.mesh = unitQuad();
        if (!picture.empty()) pictures.push_back(loadHalvedTexture(picture));
        renderer.material = makeMaterial({.name = "Advert",
                                          .mainTexture = picture.empty() ? nullptr : pictures.back(),
                                          .color = color,
                                          .renderQueue = queue++,
                                          .blended = true});
    }
    // It waits in the wings until a board is free, and then goes up at once.
    rendering::prefetch(pictures);
}

Rect SceneAdView::screenRect() const {
    const Camera* viewer = camera();
    if (!viewer) return {};
    const Mat4 toWorld = object().worldMatrix();
    const Vec3 half{0.5f, 0.5f / aspectRatio(), 0};
    const Vec3 first = viewer->worldToScreen(transformPoint(toWorld, -half));
    const Vec3 second = viewer->worldToScreen(transformPoint(toWorld, half));
    if (first.z <= 0 || second.z <= 0) return {};
    const Vec3 low = glm::min(first, second);
    const Vec3 size = glm::abs(second - first);
    return {low.x, low.y, size.x, size.y};
}

float SceneAdView::degreesFromHeadOn() const {
    const Camera* viewer = camera();
    if (!viewer) return 180;
    const Vec3 sight = glm::normalize(object().position() - viewer->object().position());
    return glm::degrees(std::acos(glm::clamp(glm::dot(sight, object().forward()), -1.0f, 1.0f)));
}

bool SceneAdView::isUnder(Vec2 point) const {
    const Camera* viewer = camera();
    return viewer && raycast(viewer->screenRay(point)) == object().get<BoxCollider>();
}

const Camera* SceneAdView::camera() {
    return measureCamera ? measureCamera.get() : Camera::main();
}

}  // namespace tennis
