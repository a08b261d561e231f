#pragma once

#include "content/figures/bystander.h"

namespace tennis::bake {

// A bystander with a face that reads from afar: two eyes, or sunglasses. The figure keeps `triangleShare` of its
// triangles, those that shape it most; the eyes are kept whole.
MeshData person(const BystanderDefinition& definition, bool sunglasses = false, float triangleShare = 1);

}  // namespace tennis::bake
