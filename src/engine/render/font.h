#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/material.h"

namespace tennis {

// A typeface at a size. Glyphs are rasterised at the size at which they land on the screen.
struct Font {
    std::string face;  // the baked file "Fonts/<face>.otf", as "Inter-Bold"
    int pixelSize = 16;
    bool dynamic = false;  // a dynamic font takes its size and style from the text style
    Material material;
};

using FontPtr = std::shared_ptr<const Font>;

FontPtr loadFont(std::string_view face, int pixelSize, bool dynamic = false);

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextStyle {
    FontPtr font;      // a plain default face when unset
    int fontSize = 0;  // 0 is the font's own size
    FontStyle fontStyle = FontStyle::Normal;
    Color color{1};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = false;  // <b>, <i> and <color=#rrggbb> or a colour's name
    bool wordWrap = false;  // to the width of the label's box
};

// The pixel size that UTF-8 text needs, lines broken at "\n". It works without a drawing context.
// A style that wraps its words does so at `boxWidth`, when one is given.
Vec2 measureText(std::string_view text, const TextStyle& style, float boxWidth = 0);

}  // namespace tennis
