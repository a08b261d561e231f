/*
 * Turns drawing calls in a component's own coordinates into clipped, premultiplied screen quads. A
 * call maps its rectangle with `toScreen`, picks a picture or cells of the atlas, and ends in
 * `add`, which clips against the innermost group, cuts the uvs to match and appends the quad.
 * Groups nest as a stack, so `beginGroup` and `endGroup` have to be paired around what they hold.
 */
#include "engine/render/passes/quad_painter.h"

#include <algorithm>

#include "engine/base/screen.h"
#include "engine/render/text/text_layout.h"

namespace tennis::rendering {
namespace {

using Filter = GpuTexture::Filter;

Rect spanning(Vec2 from, Vec2 to) {
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// The first rectangle may have a negative width or height.
Rect intersection(const Rect& rect, const Rect& clip) {
    // Sorting the corners turns a mirrored rectangle upright. Rectangles that do not meet give a
    // size of zero, never a negative one: 0 to 5 against a clip of 8 to 20 runs from 8 to 8.
    const Vec2 from = glm::max(glm::min(rect.min(), rect.max()), clip.min());
    const Vec2 to = glm::min(glm::max(rect.min(), rect.max()), clip.max());
    return spanning(from, glm::max(from, to));
}

// Bilinear filtering sees every texel down to half size, and is both sharper and cheaper than a smaller level.
Filter filterFor(const Texture& texture, const Rect& uv, const Rect& pixels) {
    const Vec2 texelsPerPixel = glm::abs(uv.size() * Vec2(texture.width(), texture.height()) / pixels.size());
    // The less shrunken axis decides: 512 texels on 200 pixels both ways give 2.56 and take the
    // smaller levels, on 256 pixels they give 2 and do not.
    const bool shrunk = std::min(texelsPerPixel.x, texelsPerPixel.y) > 2.2f;
    return shrunk ? Filter::Trilinear : Filter::Linear;
}

// How far across and down its box a text stands.
Vec2 alignmentOf(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    // Anchor 5 gives (2, 1) / 2, the right edge at half height, which needs anchors numbered by
    // rows of three.
    return Vec2(index % 3, index / 3) / 2.0f;
}

}  // namespace

QuadPainter::Group QuadPainter::group() const {
    return groups_.empty() ? Group{Vec2(0), spanning(Vec2(0), screen::size())} : groups_.back();
}

Rect QuadPainter::toScreen(const Rect& rect) const {
    const Vec2 origin = group().origin + transform.offset;
    return spanning(origin + rect.min() * transform.scale, origin + rect.max() * transform.scale);
}

void QuadPainter::beginGroup(const Rect& rect) {
    // The offset is left out of the origin because `toScreen` adds it again for everything inside.
    // With scale 2, offset 10 and a group at 5, the origin is 10 and the clip starts at 20, where
    // a child at 0 also lands.
    groups_.push_back({group().origin + rect.min() * transform.scale, intersection(toScreen(rect), group().clip)});
}

void QuadPainter::endGroup() {
    if (!groups_.empty()) groups_.pop_back();
}

void QuadPainter::drawTexture(const Rect& rect, const TexturePtr& texture, const Rect& uv, Color tint) {
    if (!texture) return;
    const Rect pixels = toScreen(rect);
    add({.pixels = pixels,
         .uv = {uv.x, uv.y + uv.height, uv.width, -uv.height},
         .tint = tint,
         .asset = texture,
         .filter = filterFor(*texture, uv, pixels)});
}

void QuadPainter::drawRoundedRect(const Rect& rect, float cornerRadius, Color fill) {
    const Rect exact = toScreen(rect);
    const Rect pixels = spanning(glm::round(exact.min()), glm::round(exact.max()));
    // A radius of 8 in a box 10 pixels wide is cut to 5, so the middle column has no width and
    // `add` drops it.
    const float radius = std::floor(std::min({cornerRadius * transform.scale.y, pixels.width / 2, pixels.height / 2}));
    // Negated so that a radius of NaN leaves here too, as does a rectangle of negative size.
    if (!(radius >= 0)) return;
    if (radius == 0) return drawTexture(rect, whiteTexture(), {0, 0, 1, 1}, fill);

    const GlyphAtlas::Cell& cell = atlas_.roundedSquare(static_cast<int>(radius));
    const Vec2 corner = cell.uv.size() * radius / cell.pixels.size();
    const std::array edges{pixels.min(), pixels.min() + radius, pixels.max() - radius, pixels.max()};
    const std::array uvs{cell.uv.min(), cell.uv.min() + corner, cell.uv.max() - corner, cell.uv.max()};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto slice = [row, column](const std::array<Vec2, 4>& at) {
                return spanning({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
            };
            addFromAtlas(slice(edges), slice(uvs), cell.page, fill);
        }
    }
}

void QuadPainter::drawLabel(const Rect& box, std::string_view text, const TextStyle& style) {
    const TextLayout layout = layOutText(text, style, box.width);
    const Vec2 alignment = alignmentOf(style.alignment);
    const Vec2 pixelsPerEm = layout.fontSize * transform.scale;
    float baseline = box.y + (box.height - layout.size().y) * alignment.y + layout.ascent;
    for (const TextLine& line : layout.lines) {
        // Each line starts on a whole pixel, so a label looks the same wherever it stands.
        const Vec2 start = glm::round(toScreen({box.x + (box.width - line.width) * alignment.x, baseline}).min());
        for (const PlacedGlyph& placed : line.glyphs) {
            const float pen = start.x + placed.x * transform.scale.x;
            if (!std::isfinite(pen)) return;
            // The whole part of the pen places the cell and the fraction picks its step: with four
            // steps, a pen at 10.6 takes step 2 at pixel 10.
            const auto step = static_cast<int>(glm::fract(pen) * GlyphAtlas::kPenSteps);
            const GlyphAtlas::Cell& cell = atlas_.glyph(*placed.face, placed.glyph, pixelsPerEm, step);
            const Vec2 origin(std::floor(pen), start.y);
            addFromAtlas(spanning(origin + cell.pixels.min(), origin + cell.pixels.max()), cell.uv, cell.page,
                         placed.color);
        }
        baseline += layout.lineHeight;
    }
}

void QuadPainter::addFromAtlas(const Rect& pixels, const Rect& uv, GpuTexture* page, Color tint) {
    if (page) add({.pixels = pixels, .uv = uv, .tint = tint, .texture = page, .filter = Filter::Nearest});
}

void QuadPainter::add(Quad quad) {
    const Color tint = quad.tint * color;
    const float alpha = std::min(tint.a, 1.0f);
    const Rect visible = intersection(quad.pixels, group().clip);
    if (!(alpha > 0 && visible.width > 0 && visible.height > 0)) return;

    // A quad from 0 to 100 clipped at 25 starts a quarter into its uvs. A mirrored one, from 100
    // to 0, gets uvs that run backwards over upright pixels. The check above has ruled out a
    // division by zero.
    const auto uvAt = [&quad](Vec2 point) {
        return quad.uv.min() + (point - quad.pixels.min()) / quad.pixels.size() * quad.uv.size();
    };
    // Comes before `pixels` is replaced, since `uvAt` measures against the unclipped rectangle.
    quad.uv = spanning(uvAt(visible.min()), uvAt(visible.max()));
    quad.pixels = visible;
    quad.tint = Color(Vec3(tint) * alpha, alpha);
    // Whether a picture is opaque is known once it is in the driver.
    quad.opaque = alpha == 1 && (quad.asset || quad.texture->isOpaque());
    quads_.push_back(std::move(quad));
}

}  // namespace tennis::rendering
