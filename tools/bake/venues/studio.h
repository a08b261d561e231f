#pragma once

#include <functional>

#include "bake/common/baker.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/runtime/runtime.h"

namespace tennis::bake {

// Takes pictures with the game's own renderer, which finds whatever has been baked so far.
class Studio {
public:
    explicit Studio(const Folders& folders);

    // `arrange` builds the subject below a root and aims the camera; both are gone afterwards.
    Image shoot(glm::ivec2 size, const std::function<void(Object& root, Camera& camera)>& arrange);
    // A mesh in its vertex colours, seen from -z between the origin and `extent`, on a clear ground.
    Image flatPicture(MeshData mesh, Vec2 extent, glm::ivec2 size, int oversampling = 2);

private:
    Runtime runtime_;
};

}  // namespace tennis::bake
