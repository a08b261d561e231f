#pragma once

#include <string_view>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/text/typeface.h"

namespace tennis::rendering {

struct PlacedGlyph {
    const Typeface* face;
    int glyph;
    float x;  // from the start of its line
    Color color;
};

struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
};

// All lengths are pixels.
struct TextLayout {
    float fontSize = 0;
    float ascent = 0;
    float lineHeight = 0;
    std::vector<TextLine> lines;

    Vec2 size() const;
};

// Words wrap only when the style asks for it and `boxWidth` is positive.
TextLayout layOutText(std::string_view text, const TextStyle& style, float boxWidth);

}  // namespace tennis::rendering
