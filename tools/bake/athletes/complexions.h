#pragma once

#include "bake/common/baker.h"
#include "core/dress.h"

namespace tennis::bake {

// Each takes an index into the catalogue's table of that kind of texture.
Image skinTexture(const Folders& folders, Sex sex, int skin);
Image faceTexture(const Folders& folders, Sex sex, int face);
Image hairTexture(const Folders& folders, Sex sex, int hair);

}  // namespace tennis::bake
