#pragma once

#include "bake/common/field.h"
#include "engine/render/mesh.h"

namespace tennis::bake {

// The surface of a field within `bounds`, with one vertex for each cell of a grid that it crosses.
MeshData meshField(const Field& field, const Bounds& bounds, float cellSize);

}  // namespace tennis::bake
