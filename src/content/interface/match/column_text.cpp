/*
 * Draws the words of m_Text one by one in square cells of side pitch, from the object's
 * left-middle point to the right.
 */
#include "content/interface/match/column_text.h"

#include <ranges>
#include <string_view>

#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace tennis {

void ColumnText::Draw(Painter& painter, int width, int height) {
    if (!isActiveAndEnabled()) return;
    const TextStyle style{.font = m_Font, .color = m_Color, .alignment = TextAnchor::MiddleCenter};
    const Vec3 leftMiddle = object().position();
    // The object's y counts up from the foot and the cell's down from the top, hence 1 - y.
    Rect cell{leftMiddle.x * static_cast<float>(width), (1 - leftMiddle.y) * static_cast<float>(height) - pitch / 2,
              pitch, pitch};
    for (const auto word : std::views::split(m_Text, ' ')) {
        if (word.empty()) continue;
        painter.drawLabel(cell, std::string_view(word.begin(), word.end()), style);
        cell.x += pitch;
    }
}

}  // namespace tennis
