#pragma once

#include "engine/scene/component.h"

namespace tennis {

// Logs which canvas elements lie under every new touch, topmost first.
class UiRaycastDebugger : public Component {
public:
    void onUpdate() override;
};

}  // namespace tennis
