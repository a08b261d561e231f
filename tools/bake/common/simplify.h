#pragma once

#include "bake/common/field.h"
#include "engine/render/mesh.h"

namespace tennis::bake {

// Collapses the edges that change the shape least until at most `triangles` remain. The vertices that stay are not
// moved, and open edges keep their line. Where `importance` is given, its larger values keep more detail.
MeshData simplify(const MeshData& mesh, int triangles, const Field& importance = {});

}  // namespace tennis::bake
