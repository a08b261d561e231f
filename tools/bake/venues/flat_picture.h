#pragma once

#include "bake/common/studio.h"
#include "engine/render/mesh.h"

namespace tennis::bake {

// A mesh in its vertex colours, seen from -z between the origin and `extent`.
Image flatPicture(Studio& studio, MeshData mesh, Vec2 extent, glm::ivec2 size, int oversampling = 2);

}  // namespace tennis::bake
