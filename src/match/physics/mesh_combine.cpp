/*
 * Folds the meshes of an object's tree into its own renderer and switches the other objects off.
 */
#include "match/physics/mesh_combine.h"

#include "engine/render/renderers.h"
#include "engine/scene/object.h"

namespace tennis {

void MeshCombine::onStart() {
    MeshRenderer& own = object().require<MeshRenderer>();
    MeshData combined;
    for (MeshRenderer* renderer : object().getAllInTree<MeshRenderer>()) {
        if (renderer->mesh) combined.append(renderer->mesh->data());
        // The object itself stays active, because it draws the combined mesh.
        if (&renderer->object() != &object()) renderer->object().setActive(false);
    }
    own.mesh = std::make_shared<const Mesh>(object().name, std::move(combined));
}

}  // namespace tennis
