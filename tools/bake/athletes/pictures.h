#pragma once

#include "bake/common/baker.h"

namespace tennis::bake {

// The portraits, the store's items and the main menu's players. The meshes and textures must be baked first.
void bakePictures(const Folders& folders);

}  // namespace tennis::bake
