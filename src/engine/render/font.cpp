/*
 * Makes shared fonts from a face and a size, and measures text by laying it out and rounding up to
 * whole pixels.
 */
#include "engine/render/font.h"

#include "engine/render/text/text_layout.h"

namespace tennis {

FontPtr loadFont(std::string_view face, int pixelSize, bool dynamic) {
    return std::make_shared<Font>(Font{.face = std::string(face), .pixelSize = pixelSize, .dynamic = dynamic});
}

Vec2 measureText(std::string_view text, const TextStyle& style, float boxWidth) {
    return glm::ceil(rendering::layOutText(text, style, boxWidth).size());
}

}  // namespace tennis
