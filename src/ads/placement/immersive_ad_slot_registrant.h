#pragma once

#include "engine/scene/component.h"

namespace tennis {

class ImmersiveAdAnchor;

// Enters the board on its object with the router, and has it watch the router's camera.
class ImmersiveAdSlotRegistrant : public Component {
public:
    void onStart() override;
    void onDestroy() override;

private:
    Handle<ImmersiveAdAnchor> _anchor;  // set while registered
};

}  // namespace tennis
