#pragma once

#include <map>
#include <string>
#include <string_view>

#include "bake/common/baker.h"

namespace tennis::bake {

// What to write in place of each `$name` in a drawing.
using Blanks = std::map<std::string, std::string, std::less<>>;

// The text of assets/<path>.svg with its blanks filled in. Throws when one has no value.
std::string fillStencil(const Folders& folders, std::string_view path, const Blanks& blanks);
Image drawStencil(const Folders& folders, std::string_view path, const Blanks& blanks);

std::string svgColor(Color color);
std::string svgColor(std::uint32_t hex);
std::string svgNumber(float value);
std::string svgDisplay(bool shown);

}  // namespace tennis::bake
