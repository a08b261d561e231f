#include "engine/render/passes/camera_pass.h"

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

}  // namespace

void CameraPass::draw(const Stage& stage, const Camera& camera, GLuint framebuffer) {
    const glm::ivec2 corner(glm::round(camera.pixelRect().min()));
    const glm::ivec2 size(camera.pixelWidth(), camera.pixelHeight());
    if (size.x <= 0 || size.y <= 0) return;
    const DrawList list(stage, camera);
    if (list.items().empty() && camera.clear == Camera::Clear::DepthOnly) return;

    smoother_.prepare(list, size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
    clearView(camera, corner, size);
    for (const DrawItem& item : list.items()) {
        if (smoother_.has(item.figure)) {
            smoother_.layIntoScene();
        } else {
            drawer_.draw(item, list.viewProjection, list.eye);
        }
    }
}

}  // namespace tennis::rendering
