/*
 * Photographs a mesh straight on, without perspective, filling a picture of `size` pixels with the
 * area from the origin to `extent`.
 */
#include "bake/venues/flat_picture.h"

#include "content/scenery/scenery_shaders.h"
#include "engine/render/renderers.h"
#include "engine/scene/object.h"

namespace tennis::bake {

Image flatPicture(Studio& studio, MeshData mesh, Vec2 extent, glm::ivec2 size, int oversampling) {
    // The camera's view has the shape of the picture, so the mesh is squeezed to fit.
    mesh.transform(composeMatrix(Vec3(0), Quat(), {Vec2(size) / extent, 1}));
    const auto arrange = [&](Object& root, Camera& camera) {
        auto& renderer = root.add<MeshRenderer>();
        // The mesh is moved out here, so `arrange` can only be run once.
        renderer.mesh = std::make_shared<Mesh>("Subject", std::move(mesh));
        renderer.material = makeMaterial({.shader = scenery_shaders::solid(), .twoSided = true});
        camera.orthographic = true;
        // One unit is now one pixel, so half the picture's height frames it exactly. Oversampling
        // adds pixels to the same view, and shrinking them afterwards smooths the edges.
        camera.orthographicHalfHeight = static_cast<float>(size.y) / 2;
        camera.object().localPosition = {Vec2(size) / 2.0f, -50};
    };
    const Image picture = studio.shoot(size * oversampling, arrange);
    return oversampling > 1 ? picture.shrunk(oversampling) : picture;
}

}  // namespace tennis::bake
