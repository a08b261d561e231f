#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

class Canvas;
class CanvasButton;

struct CanvasHit {
    Handle<Object> object;
    Handle<Canvas> canvas;
    std::string_view raycaster;  // the type that found the hit
    int depth = 0;               // the graphic's place in its canvas's drawing order
};

// Turns touches into clicks of canvas buttons. One serves every canvas.
class CanvasEvents : public Component {
public:
    static CanvasEvents* current();  // null while none is active

    // The graphics under a point of the screen, topmost first.
    std::vector<CanvasHit> raycastAll(Vec2 point) const;

    void onEnable() override;
    void onUpdate() override;

private:
    CanvasButton* buttonAt(Vec2 point) const;

    static inline Handle<CanvasEvents> current_;
    std::map<int, Handle<CanvasButton>> pressedByFinger_;
};

}  // namespace tennis
