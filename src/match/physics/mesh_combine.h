#pragma once

#include "engine/scene/component.h"

namespace tennis {

// Merges the meshes on and below its object into one, so that scenery of one material takes one draw call.
// The meshes keep their own coordinates: the placement of the children is not applied.
class MeshCombine : public Component {
public:
    void onStart() override;
};

}  // namespace tennis
