#pragma once

#include "content/figures/bystander.h"

namespace tennis::bake {

// A bystander with a face that reads from afar: two eyes, or sunglasses.
MeshData person(const BystanderDefinition& definition, bool sunglasses = false);

}  // namespace tennis::bake
