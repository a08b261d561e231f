#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace tennis::rendering {

// How much of each pixel a shape covers, top row first.
struct Coverage {
    glm::ivec2 size{0};
    glm::ivec2 offset{0};  // of its top left corner from the pen, y downwards
    std::vector<std::uint8_t> values;
};

// One font file. Lengths are in ems and unhinted, so a text's size is in proportion to its font's.
class Typeface {
public:
    // Null when the file is missing or damaged, which is logged once.
    static const Typeface* find(std::string_view face);
    // The nearest face of the same family that has the given traits as well as its own.
    static const Typeface* find(std::string_view face, bool bold, bool italic);

    struct File;
    explicit Typeface(std::unique_ptr<File> file);
    ~Typeface();

    float ascent() const;
    float lineHeight() const;
    int glyphFor(char32_t character) const;
    float advance(int glyph) const;
    float kerning(int left, int right) const;

    // `penFraction` is how far into its pixel the pen stands.
    Coverage rasterize(int glyph, Vec2 pixelsPerEm, float penFraction) const;

private:
    std::unique_ptr<File> file_;
};

}  // namespace tennis::rendering
