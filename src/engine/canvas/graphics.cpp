/*
 * Draws pictures and text in the pixel rectangles that their LayoutRect works out, scaling canvas
 * units by its pixels per unit.
 */
#include "engine/canvas/graphics.h"

#include "engine/base/screen.h"
#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace tennis {

LayoutRect& Graphic::rect() const {
    return object().require<LayoutRect>();
}

Rect Graphic::painterRect() const {
    Rect box = rect().screenRect();
    // Turns a bottom-left origin into a top-left one: on a screen 720 high, a box from 100 to 150
    // starts at 570.
    box.y = screen::size().y - box.max().y;
    return box;
}

void CanvasImage::draw(Painter& painter) const {
    if (texture) {
        painter.drawTexture(painterRect(), texture, color);
    } else {
        painter.drawRoundedRect(painterRect(), cornerRadius * rect().pixelsPerUnit().y, color);
    }
}

void CanvasText::draw(Painter& painter) const {
    const int pixelSize = roundHalfEven(fontSize * rect().pixelsPerUnit().y);
    painter.drawLabel(painterRect(), text,
                      {.font = font, .fontSize = pixelSize, .color = color, .alignment = alignment});
}

}  // namespace tennis
