#pragma once

#include "engine/scene/component.h"

namespace tennis {

// Beside a GUITexture: turns its inset from design units into pixels. Buttons do that by themselves.
class GUITestureScale : public Component {
public:
    void onCreate() override;
};

}  // namespace tennis
