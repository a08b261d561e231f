#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace tennis {

// Fills `posed` with the mesh's vertices as its bones carry them. Bones may be scaled, but only evenly.
void skinVertices(const MeshData& mesh, std::span<const Mat4> bones, std::vector<Vertex>& posed);

}  // namespace tennis
