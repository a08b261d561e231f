/*
 * Places a text by its anchor and draws it in the layer's pixels, scaled only when the font is
 * static and pixel correction is off. Draw turns the object's viewport position into a pivot,
 * measures the text with the same style that it draws with, and hangs the box on the pivot.
 */
#include "ui_toolkit/gui_text.h"

#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

constexpr float kScaledFontDesignSize = 200;  // pixels of viewport

}  // namespace

Vec2 GUIText::AnchorToVector(TextAnchor anchor) {
    if (anchor < TextAnchor::UpperLeft || anchor > TextAnchor::LowerRight) return {0, 0};
    // The anchors run row by row from the upper left: value 5 is column 2, row 1, and gives (1,
    // 0.5).
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return Vec2(column, 2 - row) / 2.0f;
}

void GUIText::Draw(Painter& painter, int width, int height) {
    if (!isActiveAndEnabled() || !m_Font || m_Text.empty()) return;
    const Vec2 viewport(width, height);
    const Vec3 position = object().position();
    const Vec2 pivot{m_PixelOffset.x + position.x * viewport.x,
                     (1 - position.y) * viewport.y - m_PixelOffset.y + overlay.sinkPixels};

    const TextStyle textStyle = style();
    const Vec2 size = measureText(m_Text, textStyle);
    const Vec2 fraction = AnchorToVector(m_Anchor);
    // The fraction counts from the bottom while the box grows downwards, so an upper anchor, at 1,
    // puts the box's top on the pivot.
    const Rect box{pivot.x - size.x * fraction.x, pivot.y - size.y * (1 - fraction.y), size.x, size.y};

    const Painter::Transform previous = painter.transform;
    if (!m_PixelCorrect && !m_Font->dynamic) {
        // A viewport of 800 by 480 enlarges by 4 and 2.4, times the object's scale, and the pivot
        // stays in place.
        painter.scaleAbout(viewport / kScaledFontDesignSize * Vec2(object().scale()), pivot);
    }
    painter.drawLabel(box, m_Text, textStyle);
    painter.transform = previous;
}

TextStyle GUIText::style() const {
    return {.font = m_Font,
            .fontSize = m_Font->dynamic ? m_FontSize : 0,
            .fontStyle = m_Font->dynamic ? m_FontStyle : FontStyle::Normal,
            .color = m_Material ? shownColor() * m_Material->color : shownColor(),
            .alignment = m_Anchor,
            .richText = m_RichText};
}

}  // namespace tennis
