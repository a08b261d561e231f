/*
 * Draws the cards, text and pictures of the host's views, turning rectangles measured from the
 * bottom left into the painter's and scaling layout units to pixels.
 */
#include "desktop/host/host_style.h"

namespace tennis::host_style {

void drawCard(Painter& painter, const Rect& rect, float cornerUnits, Color fill) {
    painter.drawRoundedRect(flipped(rect), cornerUnits * unit(), fill);
}

void drawCentred(Painter& painter, const Rect& box, std::string_view text, const Lettering& lettering) {
    painter.drawLabel(flipped(box), text,
                      {.font = loadFont(lettering.face, roundHalfEven(lettering.size * unit())),
                       .color = lettering.color,
                       .alignment = TextAnchor::MiddleCenter,
                       .wordWrap = true});
}

void drawPicture(Painter& painter, std::string_view path, Vec2 centre, float sideUnits) {
    const float side = sideUnits * unit();
    // On a 1600 by 960 screen unit() is 2, so a side of 52 units starts 52 pixels left of and
    // below the centre.
    const Vec2 corner = centre - side / 2;
    painter.drawTexture(flipped({corner.x, corner.y, side, side}), loadTexture(path));
}

}  // namespace tennis::host_style
