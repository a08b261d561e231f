#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

class Camera;
class GUITexture;

// Switches off a texture item, or the whole tree around it, while the item lies off the screen.
class UIHideSwitcher : public Component {
public:
    Handle<Camera> renderCamera;
    Handle<GUITexture> mainChildTexture;  // the object's own item when unset
    Vec2 relativeWidthHeight{0};          // the item's inset as a fraction of the viewport
    bool isTextureItSelf = false;

    void onStart() override;
    void onUpdate() override;

private:
    bool isOnScreen() const;
};

}  // namespace tennis
