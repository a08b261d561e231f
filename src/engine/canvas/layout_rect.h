#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

// An upright rectangle of a canvas, placed relative to the rectangle of its object's parent and scaled by its object's
// local scale. It is worked out whenever it is read, so it is never stale.
class LayoutRect : public Component {
public:
    Vec2 anchorMin{0.5f};  // fractions of the parent, from its bottom left
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};          // the point of this rectangle that is placed and scaled about
    Vec2 anchoredPosition{0};  // canvas units from the anchors to the pivot
    Vec2 sizeDelta{0};         // canvas units added to the span between the anchors

    // Makes the rectangle cover exactly the span between the two anchors.
    void stretch(Vec2 min = Vec2(0), Vec2 max = Vec2(1));
    // Hangs the rectangle's pivot at an offset from one point of the parent.
    void pin(Vec2 anchor, Vec2 newPivot, Vec2 offset);

    Vec2 size() const { return resolve().size; }  // canvas units, before its own scale
    Vec2 pixelsPerUnit() const { return resolve().pixelsPerUnit; }
    Rect screenRect() const;  // pixels from the bottom left

private:
    struct Frame {
        Vec2 corner{0};  // pixels
        Vec2 size{0};
        Vec2 pixelsPerUnit{1};
    };

    Frame resolve() const;
    Frame parentFrame() const;
};

}  // namespace tennis
