/*
 * Renders a subject built for the occasion into an offscreen texture and hands back its pixels.
 * flatPicture prepares a mesh and an orthographic camera for shoot, which keeps the order:
 * arrange, tick, draw, read back, destroy, tick again. Both use the one runtime, so a subject has
 * to be gone before the next is built.
 */
#include "bake/venues/studio.h"

#include "content/scenery/scenery_shaders.h"
#include "engine/render/frame.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"

namespace tennis::bake {

Studio::Studio(const Folders& folders) : runtime_({.width = 64, .height = 64, .assetFolder = folders.baked}) {}

Image Studio::shoot(glm::ivec2 size, const std::function<void(Object& root, Camera& camera)>& arrange) {
    Object& root = createObject("Subject");
    auto& camera = root.addChild("Camera").add<Camera>();
    camera.clearColor = Color(0);
    camera.targetTexture = Texture::renderTarget("Picture", size.x, size.y);
    arrange(root, camera);
    runtime_.tick();
    runtime_.draw();
    Image picture = rendering::readTarget(camera.targetTexture);
    root.destroy();
    runtime_.tick();
    return picture;
}

Image Studio::flatPicture(MeshData mesh, Vec2 extent, glm::ivec2 size, int oversampling) {
    // The camera's view has the shape of the picture, so the mesh is squeezed to fit.
    mesh.transform(composeMatrix(Vec3(0), Quat(), {Vec2(size) / extent, 1}));
    const auto arrange = [&](Object& root, Camera& camera) {
        auto& renderer = root.add<MeshRenderer>();
        renderer.mesh = std::make_shared<Mesh>("Subject", std::move(mesh));
        renderer.material = makeMaterial({.shader = scenery_shaders::solid(), .twoSided = true});
        camera.orthographic = true;
        // Half the height in pixels makes one world unit one pixel of the size asked for: at 200
        // by 100 the view is 100 units high and centred on (100, 50). Oversampling enlarges the
        // target and leaves this view alone.
        camera.orthographicHalfHeight = static_cast<float>(size.y) / 2;
        camera.object().localPosition = {Vec2(size) / 2.0f, -50};
    };
    const Image picture = shoot(size * oversampling, arrange);
    return oversampling > 1 ? picture.shrunk(oversampling) : picture;
}

}  // namespace tennis::bake
