#pragma once

#include <string>

#include "content/figures/wardrobe.h"
#include "engine/render/material.h"

namespace tennis {

enum class Finish { Skin, Cloth, Hair, Gloss, Strings };

MaterialPtr makeAthleteMaterial(std::string name, Finish finish);

void setUndercoat(Material& hair, Color color);  // shows wherever the texture is not opaque
void setExpression(Material& face, Expression expression);
void setShadedByCap(Material& face, bool shaded);

}  // namespace tennis
