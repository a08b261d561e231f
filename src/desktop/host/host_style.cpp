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

void drawBall(Painter& painter, Vec2 centre, float diameter) {
    const Vec2 corner = centre - diameter / 2;
    painter.drawTexture(flipped({corner.x, corner.y, diameter, diameter}), loadTexture("UI/Common/ball"));
}

}  // namespace tennis::host_style
