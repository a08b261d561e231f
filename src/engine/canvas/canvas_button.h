#pragma once

#include "engine/base/signal.h"
#include "engine/canvas/layout_rect.h"
#include "engine/scene/object.h"

namespace tennis {

// Is clicked by a touch that begins and ends on a graphic at or below its object.
class CanvasButton : public Component {
public:
    bool interactable = true;
    Signal<> clicked;

    bool takesClicks() const { return interactable && isActiveAndEnabled(); }
    Rect screenRect() const { return object().require<LayoutRect>().screenRect(); }  // pixels from the bottom left
};

}  // namespace tennis
