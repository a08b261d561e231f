#pragma once

#include "engine/scene/component.h"

namespace tennis {

// Something drawn in screen space by every GUILayer whose camera sees its object's layer. The object's world position
// is read as viewport units, and a larger local z is drawn in front.
class GUIItem : public Component {
public:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void onDestroy() override;

    // The sizes are those of the layer's viewport, in pixels.
    virtual void Draw(Painter& painter, int width, int height) = 0;

private:
    int _lastLayer = -1;
};

}  // namespace tennis
