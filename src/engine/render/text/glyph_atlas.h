#pragma once

#include <deque>
#include <map>
#include <tuple>

#include "engine/render/gl/gpu_texture.h"
#include "engine/render/text/typeface.h"

namespace tennis::rendering {

// Glyphs and rounded corners, each at the exact size at which it is drawn, packed into a few textures.
class GlyphAtlas {
public:
    static constexpr int kPenSteps = 4;  // places of the pen within a pixel

    struct Cell {
        GpuTexture* page = nullptr;  // null for a shape with no pixels
        Rect pixels;                 // from the pen, y downwards
        Rect uv;                     // from the shape's top left
    };

    const Cell& glyph(const Typeface& face, int glyph, Vec2 pixelsPerEm, int penStep);
    // A square with rounded corners and two pixels between them, to be stretched there.
    const Cell& roundedSquare(int radius);

    // Text that grows or shrinks leaves a wake of sizes. Call this between frames, when no cell is in use.
    void forgetIfCrowded();

private:
    using Key = std::tuple<const Typeface*, int, long, long, int>;

    Cell pack(const Coverage& coverage);
    void addPage();

    std::map<Key, Cell> cells_;
    std::deque<GpuTexture> pages_;
    glm::ivec2 next_{0};
    int shelfHeight_ = 0;
};

}  // namespace tennis::rendering
