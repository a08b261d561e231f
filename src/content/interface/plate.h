#pragma once

#include "content/interface/theme.h"
#include "engine/render/texture.h"

namespace tennis {

// A surface painted at its real pixel size. Only its two ends are painted: the middle is stretched between them.
struct Plate {
    TexturePtr texture;
    int endWidth = 0;  // pixels of either end that must not stretch; 0 when the plate is painted whole
    int margin = 0;    // pixels by which the shadow reaches past the surface on every side
};

Plate paintPlate(const Surface& surface, Vec2 pixelSize);

}  // namespace tennis
