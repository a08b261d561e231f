/*
 * Breaks styled text into lines and gives each glyph its place along its line. The markup is
 * parsed first for the whole text, so a tag may span several lines; the characters are then split
 * at newlines into paragraphs, and each paragraph into lines that fit the box. Measuring and
 * placing use the same routine, so a line is as wide as it was measured to be.
 */
#include "engine/render/text/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/render/text/markup.h"

namespace tennis::rendering {
namespace {

using Characters = std::span<const StyledCharacter>;

const Font& fontOf(const TextStyle& style) {
    static const Font plain{.face = "Inter-Regular", .pixelSize = 14};
    return style.font ? *style.font : plain;
}

struct LineSetter {
    std::string_view faceName;
    float fontSize;
    float wrapWidth;  // 0 never wraps

    TextLine set(Characters characters) const {
        TextLine line;
        for (const StyledCharacter& styled : characters) {
            const Typeface* face = Typeface::find(faceName, styled.bold, styled.italic);
            if (!face || styled.character == '\r') continue;
            const int glyph = face->glyphFor(styled.character == '\t' ? ' ' : styled.character);
            // Kerning pairs glyph numbers of one font file, so none applies where the face
            // changes. At size 20, an advance of 0.6 and a kerning of -0.05 put the second glyph
            // at 12 - 1 = 11.
            if (!line.glyphs.empty() && line.glyphs.back().face == face) {
                line.width += face->kerning(line.glyphs.back().glyph, glyph) * fontSize;
            }
            line.glyphs.push_back({face, glyph, line.width, styled.color});
            line.width += face->advance(glyph) * fontSize;
        }
        return line;
    }

    // How much of the paragraph goes on its first line: at least one word, however long.
    std::size_t fittingLength(Characters paragraph) const {
        if (wrapWidth <= 0) return paragraph.size();
        std::size_t fitting = 0;
        for (std::size_t end = 1; end <= paragraph.size(); ++end) {
            // Only the end of a word is a candidate. If "one two three" has room for two words,
            // ends 3 and 7 fit, 13 does not, and the answer is 7.
            if (end < paragraph.size() && paragraph[end].character != ' ') continue;
            if (fitting > 0 && set(paragraph.first(end)).width > wrapWidth) break;
            fitting = end;
        }
        return fitting;
    }

    void setParagraph(Characters paragraph, std::vector<TextLine>& lines) const {
        // The body runs once even for an empty paragraph, so a blank line still takes its height.
        do {
            const std::size_t length = fittingLength(paragraph);
            lines.push_back(set(paragraph.first(length)));
            // Skips the space at the break, which belongs to neither line. The minimum matters on
            // the last line, where no space follows.
            paragraph = paragraph.subspan(std::min(length + 1, paragraph.size()));
        } while (!paragraph.empty());
    }
};

}  // namespace

Vec2 TextLayout::size() const {
    float width = 0;
    for (const TextLine& line : lines) {
        width = std::max(width, line.width);
    }
    return {width, lineHeight * static_cast<float>(lines.size())};
}

TextLayout layOutText(std::string_view text, const TextStyle& style, float boxWidth) {
    const Font& font = fontOf(style);
    const Typeface* face = Typeface::find(font.face);
    // Without the base face there are no metrics, so the layout has no lines at all.
    if (!face) return {};

    // A style without a positive size takes the font's own.
    const auto size = static_cast<float>(style.fontSize > 0 ? style.fontSize : font.pixelSize);
    TextLayout layout{.fontSize = size, .ascent = face->ascent() * size, .lineHeight = face->lineHeight() * size};
    const LineSetter setter{.faceName = font.face, .fontSize = size, .wrapWidth = style.wordWrap ? boxWidth : 0};
    const std::vector<StyledCharacter> characters = parseMarkup(text, style);
    // The test for the end comes after setting the paragraph, so empty text gives one empty line,
    // and a closing newline adds one.
    for (auto start = characters.begin();;) {
        const auto end = std::ranges::find(start, characters.end(), U'\n', &StyledCharacter::character);
        setter.setParagraph({start, end}, layout.lines);
        if (end == characters.end()) return layout;
        start = end + 1;
    }
}

}  // namespace tennis::rendering
