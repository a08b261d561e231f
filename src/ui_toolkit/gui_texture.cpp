/*
 * Draws a picture in one of two ways, which UseCameraRender keeps apart so that it never appears
 * twice. Draw handles the interface pass, whole or cut into nine slices when there is a border;
 * onLateUpdate submits a quad to the camera that shows the item. Both take their place from
 * rectIn, which counts y upwards, and both double the shown colour. The quad mesh and the
 * materials are shared by all textures.
 */
#include "ui_toolkit/gui_texture.h"

#include <algorithm>
#include <array>

#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderers.h"
#include "engine/scene/object.h"
#include "ui_toolkit/gui_layer.h"

namespace tennis {
namespace {

constexpr float kQuadDepthFraction = 0.002f;  // of the way from the near plane to the far one
constexpr float kQueuesPerUnitZ = 4;
constexpr float kMaxQueueOffset = 400;

// Where the three slices along one axis begin and end, in pixels and in the texture.
struct Cuts {
    std::array<float, 4> pixels;
    std::array<float, 4> texture;
};

// With start 100, length 60, a texture of 32 and borders of 8, the pixels are 100, 108, 152, 160
// and the texture cuts 0, 0.25, 0.75, 1. The borders keep their pixel size and the middle takes
// the rest, which turns negative when the length is less than both borders.
Cuts cut(float start, float length, int textureLength, int firstBorder, int lastBorder) {
    const auto first = static_cast<float>(firstBorder);
    const auto last = static_cast<float>(lastBorder);
    const auto whole = static_cast<float>(textureLength);
    return {{start, start + first, start + length - last, start + length}, {0, first / whole, 1 - last / whole, 1}};
}

}  // namespace

MeshPtr GUITexture::GetQuadMesh() {
    if (s_QuadMesh) return s_QuadMesh;
    MeshData quad{.indices = {0, 2, 1, 2, 3, 1}};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        quad.vertices.push_back({.position = Vec3(corner, 0), .uv = Vec4(corner, 0, 0)});
    }
    return s_QuadMesh = std::make_shared<const Mesh>("GUITextureQuad", std::move(quad));
}

// One material serves each queue, so a change to it shows on every texture in that queue. Texture
// and colour therefore travel with the submitted mesh instead.
MaterialPtr GUITexture::GetMaterial(int queue) {
    MaterialPtr& material = s_MaterialByQueue[queue];
    if (material) return material;
    if (!s_BaseMaterial) s_BaseMaterial = makeMaterial({.shader = findShader("Sprites/Default")});
    material = makeMaterial(*s_BaseMaterial);
    material->renderQueue = queue;
    return material;
}

Rect GUITexture::GetScreenRect(const Camera* camera) const {
    return rectIn(camera ? Vec2(camera->pixelWidth(), camera->pixelHeight()) : screen::size());
}

// A bordered texture stays in the interface pass even when m_RenderByCamera is set, since the
// single quad cannot be sliced.
bool GUITexture::UseCameraRender() const {
    return m_RenderByCamera && m_texture && m_Border == Border{};
}

void GUITexture::Draw(Painter& painter, int realScreenWidth, int realScreenHeight) {
    if (!isActiveAndEnabled() || !m_texture || UseCameraRender()) return;
    const Vec2 viewport(realScreenWidth, realScreenHeight);
    Rect rect = rectIn(viewport);
    // From y up to the painter's y down; the rect's top edge becomes its origin.
    rect.y = viewport.y - rect.y - rect.height;
    if (m_Border == Border{}) {
        painter.drawTexture(rect, m_texture, 2.0f * shownColor());
        return;
    }
    // The slices are drawn in white, so the tint has to come from the painter, whose colour is put
    // back afterwards.
    const Color previous = std::exchange(painter.color, 2.0f * shownColor());
    drawSliced(painter, rect);
    painter.color = previous;
}

void GUITexture::onLateUpdate() {
    if (UseCameraRender()) DrawByCamera();
}

Rect GUITexture::rectIn(Vec2 viewportSize) const {
    const Vec2 size = Vec2(object().scale()) * viewportSize;
    const Vec2 sink{0, overlay.sinkPixels};
    // Only the scaled part is centred on the position; the inset is added as it stands. In a
    // viewport of 800 by 480, position (0.5, 0.5), scale 0 and inset (-50, -20, 100, 40) give a
    // corner at (350, 220) and a size of 100 by 40. Sinking subtracts because y points up.
    const Vec2 corner = m_PixelInset.min() + Vec2(object().position()) * viewportSize - size / 2.0f - sink;
    return {corner.x, corner.y, m_PixelInset.width + size.x, m_PixelInset.height + size.y};
}

void GUITexture::drawSliced(Painter& painter, const Rect& rect) const {
    const auto [x, u] = cut(rect.x, rect.width, m_texture->width(), m_Border.left, m_Border.right);
    const auto [y, v] = cut(rect.y, rect.height, m_texture->height(), m_Border.top, m_Border.bottom);
    for (int row = 2; row >= 0; --row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            // A border of 0 leaves an empty slice, and a rect too small for its borders a negative
            // middle.
            if (cell.width <= 0 || cell.height <= 0) continue;
            DrawSegment(painter, cell, {u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]});
        }
    }
}

void GUITexture::DrawSegment(Painter& painter, const Rect& rect, const Rect& uvFromTop) const {
    // The cuts count from the top of the texture, the painter's uv from the bottom: a top slice
    // 0.25 high starts at 0.75.
    const Rect uv{uvFromTop.x, 1 - uvFromTop.y - uvFromTop.height, uvFromTop.width, uvFromTop.height};
    painter.drawTexture(rect, m_texture, uv, kWhite);
}

void GUITexture::DrawByCamera() {
    Camera* camera = GUILayer::TryGetCamera(*this);
    // Viewport positions are divided by these sizes below, so neither may be zero.
    if (!camera || camera->pixelWidth() <= 0 || camera->pixelHeight() <= 0) return;
    const Vec2 pixels(camera->pixelWidth(), camera->pixelHeight());
    // Just beyond the near plane: planes at 1 and 1001 put the quad at 3.
    const float distance = glm::mix(camera->nearPlane, camera->farPlane, kQuadDepthFraction);
    const auto toWorld = [&](float x, float y) { return camera->viewportToWorld(Vec3(Vec2(x, y) / pixels, distance)); };

    const Rect rect = rectIn(pixels);
    const Vec3 corner = toWorld(rect.x, rect.y);
    // The columns are the rect's two edges, the camera's forward and its lower left corner, so the
    // unit quad lands exactly on the rect in world space.
    const Mat4 transform(Vec4(toWorld(rect.x + rect.width, rect.y) - corner, 0),
                         Vec4(toWorld(rect.x, rect.y + rect.height) - corner, 0), Vec4(camera->object().forward(), 0),
                         Vec4(corner, 1));
    // A larger z gives a later queue: 1.5 adds 6. Items less than a quarter apart may share a
    // queue, and beyond 100 either way z makes no more difference.
    const float queueOffset = std::clamp(object().localPosition.z * kQueuesPerUnitZ, -kMaxQueueOffset, kMaxQueueOffset);
    submitMesh({.mesh = GetQuadMesh(),
                .transform = transform,
                .material = GetMaterial(kTransparentQueue + roundHalfEven(queueOffset)),
                .texture = m_texture,
                .color = glm::clamp(2.0f * shownColor(), 0.0f, 1.0f),
                .layer = object().layer,
                .camera = camera});
}

}  // namespace tennis
