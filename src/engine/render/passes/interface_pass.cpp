/*
 * Collects the quads that components paint into one list and turns that list into draw calls.
 * `record` runs the painters, orders their quads by depth, fetches the pictures and cuts what a
 * full-screen opaque quad hides; `draw` uploads what is left and empties the list. Since `record`
 * only appends, a `draw` has to come between two calls of it, or the older quads would be drawn
 * again.
 */
#include "engine/render/passes/interface_pass.h"

#include <algorithm>
#include <map>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/screen.h"
#include "engine/render/left_out.h"
#include "engine/scene/scene.h"

namespace tennis::rendering {
namespace {

constexpr std::size_t kIndicesPerQuad = 6;

// Leaning towards the larger level keeps shrunken pictures sharp. A brightened colour stops at its own alpha, or soft
// edges would glow.
const ShaderPtr kInterfaceShader = std::make_shared<Shader>(Shader{.name = "Interface", .fragmentSource = R"(
void main() {
    vec4 tinted = texture(mainTexture, uv.xy, -0.7) * vertexColor;
    fragColor = min(tinted, tinted.aaaa);
})"});

// Quads are already clipped to the screen, so their size alone tells whether they cover it.
bool hidesEverything(const Quad& quad) {
    return quad.opaque && quad.pixels.width > screen::size().x - 0.5f && quad.pixels.height > screen::size().y - 0.5f;
}

bool needsOwnCall(const Quad& before, const Quad& quad) {
    return before.texture != quad.texture || before.filter != quad.filter || before.opaque != quad.opaque;
}

}  // namespace

void InterfacePass::record() {
    // Has to come before painting, since the quads made below keep page pointers and uvs of this
    // atlas until they are drawn.
    atlas_.forgetIfCrowded();
    // Greater depths come first and so lie beneath; components of equal depth keep the order of
    // `allComponents`.
    std::multimap<int, std::vector<Quad>, std::greater<>> passes;
    for (const std::vector<Component*> components = allComponents(); Component * component : components) {
        if (!component->isActiveAndEnabled()) continue;
        std::vector<Quad> quads;
        QuadPainter painter(atlas_, quads);
        runGuarded([&] { component->onInterfacePass(painter); });
        // The depth is read after painting, so the last one a component sets holds for all of its
        // quads.
        if (!quads.empty()) passes.emplace(painter.depth(), std::move(quads));
    }
    for (auto& [depth, quads] : passes) {
        std::ranges::move(quads, std::back_inserter(quads_));
    }
    takePictures();
    dropHiddenQuads();
}

void InterfacePass::takePictures() {
    // A frame that may decode them takes them one by one, which holds the fewest decoded at once. One that may not
    // hands them all to the workers together, to be decoded in the order of drawing.
    if (device_.leavesDecodingToWorkers()) {
        std::vector<TexturePtr> pictures;
        for (const Quad& quad : quads_) {
            if (quad.asset) pictures.push_back(quad.asset);
        }
        device_.expect(pictures);
    }
    for (Quad& quad : quads_) {
        if (!quad.asset || !device_.isReady(quad.asset)) continue;
        quad.texture = &device_.texture(quad.asset);
        quad.opaque = quad.opaque && quad.texture->isOpaque();
    }
    if (device_.leavesDecodingToWorkers()) device_.forgetUntakenPictures();
    // The rest are drawn once a worker has them, a frame or two later.
    std::erase_if(quads_, [](const Quad& quad) { return quad.texture == nullptr; });
}

// Runs after `takePictures`, so a picture still on its way hides nothing. The topmost cover
// counts, and `base() - 1` is that quad itself: with quads 0 to 4 and a cover at 3, quads 0 to 2
// go.
void InterfacePass::dropHiddenQuads() {
    const auto cover = std::find_if(quads_.rbegin(), quads_.rend(), hidesEverything);
    coversScreen_ = cover != quads_.rend();
    if (coversScreen_) quads_.erase(quads_.begin(), cover.base() - 1);
}

void InterfacePass::upload() {
    MeshData data;
    for (const Quad& quad : quads_) {
        const auto first = static_cast<std::uint32_t>(data.vertices.size());
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            data.vertices.push_back({.position = {quad.pixels.min() + corner * quad.pixels.size(), 0},
                                     .uv = {quad.uv.min() + corner * quad.uv.size(), 0, 0},
                                     .color = quad.tint});
        }
        // Quad 1 owns vertices 4 to 7 and gets 4, 5, 6 and 6, 5, 7. Six indices for each quad, in
        // list order, let `draw` find a run by its position.
        data.indices.insert(data.indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    }
    mesh_.setVertices(data.vertices);
    mesh_.setIndices(data.indices);
}

void InterfacePass::draw() {
    if (quads_.empty()) return;
    if (leftOut().interface) return quads_.clear();
    upload();
    glViewport(0, 0, screen::width(), screen::height());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const Program& program = device_.program(kInterfaceShader);
    program.use();
    program.setView(glm::ortho(0.0f, screen::size().x, screen::size().y, 0.0f), Vec3(0));
    program.setModel(Mat4(1));

    for (auto first = quads_.begin(); first != quads_.end();) {
        // `adjacent_find` stops at the last quad of a run, so one step more gives its end. With
        // textures A, A, B the first call takes indices 0 to 11 and the second 12 to 17.
        auto end = std::adjacent_find(first, quads_.end(), needsOwnCall);
        if (end != quads_.end()) ++end;
        first->asset ? device_.bind(first->asset, 0, first->filter) : first->texture->bind(0, first->filter);
        setCapability(GL_BLEND, !first->opaque);
        mesh_.draw((first - quads_.begin()) * kIndicesPerQuad, (end - first) * kIndicesPerQuad);
        first = end;
    }
    quads_.clear();
}

}  // namespace tennis::rendering
