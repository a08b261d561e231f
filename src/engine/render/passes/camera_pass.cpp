#include "engine/render/passes/camera_pass.h"

#include <algorithm>

namespace tennis::rendering {
namespace {

void clearView(const Camera& camera, glm::ivec2 corner, glm::ivec2 size) {
    const Color color = camera.clearColor;
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glDepthMask(GL_TRUE);
    // A scissored clear is drawn pixel by pixel, so the whole view goes without.
    setCapability(GL_SCISSOR_TEST, camera.viewport != Rect{0, 0, 1, 1});
    glScissor(corner.x, corner.y, size.x, size.y);
    const GLbitfield colorBit = camera.clear == Camera::Clear::SolidColor ? GL_COLOR_BUFFER_BIT : 0;
    glClear(colorBit | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// In the order in which they are drawn: the figures aside first, then the view. Out of order, the workers would have
// decoded pictures ahead of the one the drawing thread waits for, and it would decode that one itself.
std::vector<TexturePtr> texturesInDrawingOrder(const DrawList& list, const FigureSmoother& smoother) {
    std::vector<const DrawItem*> items = smoother.itemsAside(list);
    for (const DrawItem& item : list.items()) {
        if (!item.figure || !smoother.has(item.figure)) items.push_back(&item);
    }
    std::vector<TexturePtr> textures;
    for (const DrawItem* item : items) {
        if (item->material) textures.insert(textures.end(), {item->texture, item->material->secondTexture});
    }
    return textures;
}

}  // namespace

void CameraPass::draw(const Stage& stage, const Camera& camera, GLuint framebuffer) {
    const glm::ivec2 corner(glm::round(camera.pixelRect().min()));
    const glm::ivec2 size(camera.pixelWidth(), camera.pixelHeight());
    if (size.x <= 0 || size.y <= 0) return;
    const DrawList list(stage, camera);
    if (list.items().empty() && camera.clear == Camera::Clear::DepthOnly) return;
    // The figures go aside first, so that the driver's threads paint them while this one works through the scenery,
    // and the view is drawn in one go rather than handed to the threads in two halves.
    smoother_.plan(list, size);
    device_.expect(texturesInDrawingOrder(list, smoother_));
    smoother_.drawAside(list);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
    clearView(camera, corner, size);

    const auto firstFigure = std::ranges::find_if(list.items(), [](const DrawItem& item) { return item.figure; });
    for (auto item = list.items().begin(); item != list.items().end(); ++item) {
        if (item == firstFigure) smoother_.layIntoScene();
        if (!item->figure || !smoother_.has(item->figure)) drawer_.draw(*item, list.viewProjection, list.eye);
    }
    device_.forgetUntakenPictures();
}

}  // namespace tennis::rendering
