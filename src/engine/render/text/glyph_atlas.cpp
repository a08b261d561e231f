/*
 * Draws shapes on first request, packs them into shared one-channel pages and answers later
 * requests from a map. Both lookups insert an empty cell first and fill it through pack, which
 * opens pages as needed. Cells point into the pages, so the two are dropped together.
 */
#include "engine/render/text/glyph_atlas.h"

namespace tennis::rendering {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kCrowdedPageCount = 4;
constexpr float kSizeStepsPerPixel = 4;

// For radius 3 the side is 8: the pixel at (3, 0) gets 3 - 2.5 + 0.5 = 1, full, while the corner
// pixel gets 3 - 3.54 + 0.5, clamped to 0.
Coverage roundedSquareCoverage(int radius) {
    const int side = 2 * radius + 2;
    Coverage coverage{.size = {side, side}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 intoCorner = glm::max(glm::abs(Vec2(x, y) + 0.5f - Vec2(side) / 2.0f) - 1.0f, 0.0f);
            const float inside = radius == 0 ? 1 : static_cast<float>(radius) - glm::length(intoCorner) + 0.5f;
            coverage.values.push_back(static_cast<std::uint8_t>(glm::clamp(inside, 0.0f, 1.0f) * 255));
        }
    }
    return coverage;
}

}  // namespace

const GlyphAtlas::Cell& GlyphAtlas::glyph(const Typeface& face, int glyph, Vec2 pixelsPerEm, int penStep) {
    const Vec2 steps = glm::round(pixelsPerEm * kSizeStepsPerPixel);
    // Sizes are rounded to quarter pixels, so 14.1 and 14.0 both give 56 steps and share one cell.
    const auto [entry, isNew] = cells_.try_emplace({&face, glyph, std::lround(steps.x), std::lround(steps.y), penStep});
    if (isNew && steps.x > 0 && steps.y > 0) {
        entry->second =
            pack(face.rasterize(glyph, steps / kSizeStepsPerPixel, static_cast<float>(penStep) / kPenSteps));
    }
    return entry->second;
}

const GlyphAtlas::Cell& GlyphAtlas::roundedSquare(int radius) {
    // The null face keeps these keys apart from those of glyphs.
    const auto [entry, isNew] = cells_.try_emplace({nullptr, radius, 0, 0, 0});
    if (isNew) entry->second = pack(roundedSquareCoverage(radius));
    return entry->second;
}

void GlyphAtlas::forgetIfCrowded() {
    if (pages_.size() < kCrowdedPageCount) return;
    cells_.clear();
    pages_.clear();
}

GlyphAtlas::Cell GlyphAtlas::pack(const Coverage& coverage) {
    const glm::ivec2 size = coverage.size;
    if (coverage.values.empty() || size.x > kPageSize || size.y > kPageSize) return {};
    // The shelf must wrap before the height is tested, because wrapping moves the shape down and
    // may push it off the page.
    if (next_.x + size.x > kPageSize) next_ = {0, next_.y + std::exchange(shelfHeight_, 0)};
    if (pages_.empty() || next_.y + size.y > kPageSize) addPage();

    pages_.back().bind(0, GpuTexture::Filter::Nearest);
    glTexSubImage2D(GL_TEXTURE_2D, 0, next_.x, next_.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                    coverage.values.data());
    const Vec2 corner = Vec2(next_) / Vec2(kPageSize);
    const Vec2 extent = Vec2(size) / Vec2(kPageSize);
    next_.x += size.x;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    const Vec4 pixels(coverage.offset, size);
    // The page's address stays good as pages are added, since a deque doesn't move its elements
    // when it grows at the end.
    return {&pages_.back(), {pixels.x, pixels.y, pixels.z, pixels.w}, {corner.x, corner.y, extent.x, extent.y}};
}

void GlyphAtlas::addPage() {
    pages_.emplace_back(glm::ivec2(kPageSize), GL_R8).bind(0, GpuTexture::Filter::Nearest);
    // Coverage in every channel is premultiplied white, so text is drawn like any other picture.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    next_ = {0, 0};
    shelfHeight_ = 0;
}

}  // namespace tennis::rendering
