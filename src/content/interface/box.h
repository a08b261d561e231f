#pragma once

#include "engine/base/math.h"
#include "engine/render/font.h"

namespace tennis {

using Align = TextAnchor;

// Pixels to a design unit that keeps its shape: the largest at which 800 by 480 still fits on the screen.
float pixelsPerUnit();

// A rectangle of the layout, y upwards. Start from a box that stretches with the screen and cut or place smaller ones
// in it; the lengths given to those keep their shape, so a square stays square from 4:3 to 21:9.
struct Box {
    Rect pixels;
    Vec2 frame;  // the pixel size of the camera that draws it

    static Box screen();
    static Box ofCamera(const Rect& viewport);  // the whole view of a list's camera
    // On the 800 by 480 design screen; all four numbers stretch.
    static Box stretched(float x, float y, float width, float height);
    // The centre stretches, the size keeps its shape.
    static Box around(Vec2 centre, Vec2 size);

    // Fractions of this box. On Box::screen() these are viewport units.
    Box part(float x, float y, float width, float height) const;
    // A box of `size` against an edge, in a corner or in the middle of this one, then moved by `offset`.
    Box place(Align where, Vec2 size, Vec2 offset = {}) const;
    Box centred(Vec2 size, Vec2 offset = {}) const { return place(Align::MiddleCenter, size, offset); }

    // Strips along an edge, `skip` away from it.
    Box left(float width, float skip = 0) const;
    Box right(float width, float skip = 0) const;
    Box top(float height, float skip = 0) const;
    Box bottom(float height, float skip = 0) const;

    Box inset(float all) const { return inset(all, all); }
    Box inset(float sides, float ends) const { return trimmed(sides, ends, sides, ends); }
    Box trimmed(float fromLeft, float fromTop, float fromRight, float fromBottom) const;
    Box moved(Vec2 offset) const;

    Box column(int index, int count, float gap = 0) const;  // from the left
    Box row(int index, int count, float gap = 0) const;     // from the top

    // The largest box of that width-to-height ratio inside this one, and the smallest around it.
    Box fit(float aspect, Align where = Align::MiddleCenter) const;
    Box cover(float aspect) const;

    Vec2 size() const { return pixels.size() / pixelsPerUnit(); }  // design units
    Vec2 point(Align where) const;                                 // pixels
    Box snapped() const;                                           // to whole pixels
};

}  // namespace tennis
