/*
 * Turns a string into characters that each carry their own boldness, slant and colour. The main
 * loop offers the front of the text to the open tags, and when no tag is taken there, decodes one
 * character and stamps it with the current style. Both steps shorten the same view, so each pass
 * consumes at least one byte.
 */
#include "engine/render/text/markup.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <optional>

namespace tennis::rendering {
namespace {

constexpr char32_t kReplacementCharacter = 0xfffd;

struct NamedColor {
    std::string_view name;
    std::uint32_t hex;
};

constexpr std::array<NamedColor, 12> kNamedColors{{
    {"black", 0x000000},
    {"blue", 0x0000ff},
    {"cyan", 0x00ffff},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"grey", 0x808080},
    {"lime", 0x00ff00},
    {"magenta", 0xff00ff},
    {"orange", 0xffa500},
    {"red", 0xff0000},
    {"white", 0xffffff},
    {"yellow", 0xffff00},
}};

// Accepts a lower-case name, or a hash with six or eight hex digits. With eight, the last two are
// alpha: #ff800080 gives the colour 0xff8000 and alpha 128 / 255, about 0.5.
std::optional<Color> parseColor(std::string_view text) {
    if (const auto named = std::ranges::find(kNamedColors, text, &NamedColor::name); named != kNamedColors.end()) {
        return rgb(named->hex);
    }
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    std::uint32_t hex = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means that a character was not a hex digit.
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    return hasAlpha ? rgb(hex >> 8, static_cast<float>(hex & 0xff) / 255) : rgb(hex);
}

// The text must not be empty. The count of leading one bits in the first byte is the length of the
// sequence: 0xc3 0xa9 has two, so 3 << 6 | 0x29 gives 0xe9.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is left in the text, so it's read again as the start of
        // the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

// The tags that are open at some point of a text.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style)
        : bold_(style.fontStyle == FontStyle::Bold || style.fontStyle == FontStyle::BoldAndItalic),
          italic_(style.fontStyle == FontStyle::Italic || style.fontStyle == FontStyle::BoldAndItalic),
          colors_{style.color} {}

    // Removes a tag from the front of the text, if one stands there.
    bool take(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const std::size_t end = text.find('>');
        // A refused tag leaves the text untouched. Its opening bracket is then taken as a plain
        // character, and a real tag further along can still be found.
        if (end == std::string_view::npos || !apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter style(char32_t character) const { return {character, bold_ > 0, italic_ > 0, colors_.back()}; }

private:
    bool apply(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        if (closing) tag.remove_prefix(1);
        if (tag == "b" || tag == "i") {
            (tag == "b" ? bold_ : italic_) += closing ? -1 : 1;
            return true;
        }
        return closing ? tag == "color" && closeColor() : openColor(tag);
    }

    bool openColor(std::string_view tag) {
        constexpr std::string_view kPrefix = "color=";
        const auto color = tag.starts_with(kPrefix) ? parseColor(tag.substr(kPrefix.size())) : std::nullopt;
        // A label that fades takes its coloured words with it.
        if (color) colors_.push_back(*color * Color(1, 1, 1, colors_.front().a));
        return color.has_value();
    }

    bool closeColor() {
        // The bottom colour is the style's own and must stay, since style and openColor read the
        // ends of this vector. A surplus closing tag is refused and so shows as text.
        if (colors_.size() == 1) return false;
        colors_.pop_back();
        return true;
    }

    // Counts, not flags, so nested tags close one at a time: two opened and one closed leaves 1,
    // still bold.
    int bold_;
    int italic_;
    std::vector<Color> colors_;
};

}  // namespace

std::vector<StyledCharacter> parseMarkup(std::string_view text, const TextStyle& style) {
    std::vector<StyledCharacter> characters;
    // Each character takes at least one byte, so this is enough room.
    characters.reserve(text.size());
    OpenTags tags(style);
    while (!text.empty()) {
        if (!style.richText || !tags.take(text)) characters.push_back(tags.style(takeCharacter(text)));
    }
    return characters;
}

}  // namespace tennis::rendering
