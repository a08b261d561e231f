#pragma once

#include "bake/common/baker.h"
#include "core/dress.h"

namespace tennis::bake {

// Each takes an index into the catalogue's table of that kind of texture.
Image kitTexture(const Folders& folders, Sex sex, int clothes);
Image headwearTexture(const Folders& folders, int cap);
Image racketTexture(const Folders& folders, int racket);

}  // namespace tennis::bake
