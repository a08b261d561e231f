#include "engine/render/passes/item_drawer.h"

#include <glm/matrix.hpp>

#include "engine/render/skinning.h"

namespace tennis::rendering {
namespace {

const ShaderPtr kShadowShader = std::make_shared<Shader>(
    Shader{.name = "Shadow", .fragmentSource = "void main() { fragColor = vec4(color.rgb * color.a, color.a); }"});

ShaderPtr shaderOf(const DrawItem& item) {
    if (!item.material) return kShadowShader;
    return item.material->shader ? item.material->shader : findShader("Unlit");
}

void setRasterState(const DrawItem& item) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(!item.isBlended() || !item.material);  // a smoothed figure needs the depth of its shadow too
    setCapability(GL_BLEND, item.isBlended());
    setCapability(GL_CULL_FACE, !item.isTwoSided());
    glFrontFace(glm::determinant(item.model) < 0 ? GL_CCW : GL_CW);
    // The stencil lets each pixel be darkened once, however many limbs are flattened onto it.
    setCapability(GL_STENCIL_TEST, !item.material);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
}

}  // namespace

void ItemDrawer::draw(const DrawItem& item, const Mat4& viewProjection, Vec3 eye) {
    const Program& program = device_.program(shaderOf(item));
    if (!program.isValid()) return passOver(item);
    // Drawn a frame or two later, once a worker has its pictures, rather than decoding them here.
    if (!picturesAreReady(item)) return;
    program.use();
    program.setView(viewProjection, eye);
    program.setModel(item.model);
    program.setLighting(*item.lighting);
    bindMaterial(item, program);
    setRasterState(item);
    drawGeometry(item);
    glDisable(GL_STENCIL_TEST);
}

void ItemDrawer::passOver(const DrawItem& item) {
    if (!item.material) return;
    device_.passOver(item.texture);
    device_.passOver(item.material->secondTexture);
}

bool ItemDrawer::picturesAreReady(const DrawItem& item) {
    if (!item.material) return true;
    const bool first = device_.isReady(item.texture);  // both are asked for, so that both are on their way
    return device_.isReady(item.material->secondTexture) && first;
}

void ItemDrawer::bindMaterial(const DrawItem& item, const Program& program) {
    program.setSurface(item.color, item.material ? item.material->params : std::array<Vec4, 4>{});
    if (!item.material) return;
    const auto filter = device_.isSoftware() ? GpuTexture::Filter::NearestMip : GpuTexture::Filter::Trilinear;
    device_.bind(item.texture, 0, filter, item.material->tiled);
    device_.bind(item.material->secondTexture, 1, filter);
}

void ItemDrawer::drawGeometry(const DrawItem& item) {
    GpuMesh& mesh = device_.mesh(item.mesh);
    if (item.mesh->isSkinned()) {
        // A software driver skins several times slower than a plain loop, and a GPU does not notice the upload.
        // Figures that share a mesh take turns with its vertex buffer.
        if (item.bones) skinVertices(item.mesh->data(), *item.bones, skinned_);
        mesh.setVertices(item.bones ? skinned_ : item.mesh->data().vertices);
    }
    mesh.draw();
}

}  // namespace tennis::rendering
