#pragma once

#include "bake/common/baker.h"

namespace tennis::bake {

// Every cut of every part, for both sexes and at every level of detail.
void bakeFigureMeshes(const Folders& folders);

}  // namespace tennis::bake
