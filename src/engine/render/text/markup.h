#pragma once

#include <string_view>
#include <vector>

#include "engine/render/font.h"

namespace tennis::rendering {

struct StyledCharacter {
    char32_t character;
    bool bold;
    bool italic;
    Color color;
};

// Decodes UTF-8 and, for rich text, applies its tags. Anything that is not a known tag stays as text.
std::vector<StyledCharacter> parseMarkup(std::string_view text, const TextStyle& style);

}  // namespace tennis::rendering
