/*
 * Paints the rounded, slanted and shadowed surfaces of the interface pixel by pixel. paintPlate
 * converts design units to pixels and decides whether to paint the whole surface or just its ends
 * with a short middle. paint then looks for an equal surface and size in a cache that lasts as
 * long as the program, and otherwise creates a texture with a function that paints it on demand.
 * That function works out each pixel from its distance to the outline.
 */
#include "content/interface/plate.h"

#include <algorithm>
#include <vector>

#include "content/interface/box.h"

namespace tennis {
namespace {

constexpr int kMiddleWidth = 4;  // pixels; enough that filtering never reaches an end
constexpr Color kShadowColor = rgb(0x020718, 0.55f);
constexpr float kShadowDrop = 0.3f;     // of its reach
constexpr float kThinRimAtFoot = 0.3f;  // a hairline catches the light; a thick ring is even all round

// A surface's outline in pixels, about its centre, y upwards.
struct Outline {
    Vec2 halfSize;
    float radius;
    float lean;  // x per y

    // Negative inside, zero on the edge and positive outside. The slant is undone first, so the
    // rest deals with an upright rounded box. With a half size of 20 by 10 and a radius of 4, the
    // point (20, 0) gives a corner of (4, -6) and so 4 + 0 - 4 = 0.
    float distanceTo(Vec2 point) const {
        point.x -= point.y * lean;
        const Vec2 corner = glm::abs(point) - halfSize + radius;
        return glm::length(glm::max(corner, 0.0f)) + std::min(std::max(corner.x, corner.y), 0.0f) - radius;
    }
};

// Colours multiplied by their alpha can be added and mixed without a transparent one tinting the
// result.
Color premultiplied(Color color, float coverage) {
    const float alpha = color.a * coverage;
    return {Vec3(color) * alpha, alpha};
}

float coverageAt(float distance) {
    // A ramp one pixel wide that smooths the edge: 1 at half a pixel inside, 0.5 on the edge, 0 at
    // half a pixel outside.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

Color shade(const Surface& surface, const Outline& outline, Vec2 point, float unit) {
    const float distance = outline.distanceTo(point);
    const float height = std::clamp(0.5f + point.y / (2 * outline.halfSize.y), 0.0f, 1.0f);
    const float inside = coverageAt(distance);
    // The rim is what lies outside the same outline moved inwards by the rim's width. It is at
    // least one pixel wide, or a hairline would fade away at small scales.
    const float onRim = 1 - coverageAt(distance + std::max(1.0f, surface.rimWidth * unit));
    const float light = surface.rimWidth > 1 ? 1 : glm::mix(kThinRimAtFoot, 1.0f, height * height);
    const Color rim = premultiplied(surface.rim, onRim * light);
    const Color fill = glm::mix(premultiplied(surface.bottom, 1), premultiplied(surface.top, 1), height);
    Color color = (rim + fill * (1 - rim.a)) * inside;

    if (const float reach = surface.shadow * unit; reach > 0 && inside < 1) {
        // The shadow is the same outline dropped by 0.3 of its reach, and it fades out at 0.7
        // beyond that. A reach of 10 pixels thus ends 3 + 7 = 10 below the surface, just within
        // the margin.
        const float fade = 1 - glm::smoothstep(-reach, reach * (1 - kShadowDrop),
                                               outline.distanceTo(point + Vec2(0, reach * kShadowDrop)));
        color += premultiplied(kShadowColor, fade * (1 - inside));
    }
    // Back to plain alpha. A clear pixel would divide by zero, and it takes the surface's colour
    // so that filtering does not draw in black at the edge.
    return color.a > 0 ? Color(Vec3(color) / color.a, color.a) : Color(Vec3(surface.bottom), 0);
}

struct Painted {
    Surface surface;
    Vec2 size;
    TexturePtr texture;
};

Image paintImage(const Surface& surface, Vec2 size, float radius, int margin, float unit) {
    const float slant = surface.slant * unit;
    // The body is narrowed by the slant so that the leaning shape still fits: 100 pixels with a
    // slant of 10 leave a body of 90.
    const Outline outline{
        .halfSize = (size - Vec2(std::abs(slant), 0)) / 2.0f, .radius = radius, .lean = slant / size.y};
    Image image(static_cast<int>(size.x) + 2 * margin, static_cast<int>(size.y) + 2 * margin);
    const Vec2 centre = Vec2(image.width - 1, image.height - 1) / 2.0f;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Rows count downwards but the outline's y points up, hence the -1.
            image.setPixel(x, y, shade(surface, outline, (Vec2(x, y) - centre) * Vec2(1, -1), unit));
        }
    }
    return image;
}

// The driver keeps the pixels of every plate that has been drawn, so the heap keeps only how to paint it.
TexturePtr paint(const Surface& surface, Vec2 size, float radius, int margin) {
    static std::vector<Painted> cache;
    // Radius and margin are not compared, because they follow from the surface and the size for as
    // long as pixelsPerUnit() stays the same.
    const auto known = std::ranges::find_if(
        cache, [&](const Painted& entry) { return entry.size == size && entry.surface == surface; });
    if (known != cache.end()) return known->texture;

    const glm::ivec2 pixels = glm::ivec2(size) + 2 * margin;
    const TexturePtr texture =
        Texture::painted("plate", pixels, [surface, size, radius, margin, unit = pixelsPerUnit()] {
            return paintImage(surface, size, radius, margin, unit);
        });
    texture->mipmapped = false;
    cache.push_back({surface, size, texture});
    return texture;
}

}  // namespace

Plate paintPlate(const Surface& surface, Vec2 pixelSize) {
    const float unit = pixelsPerUnit();
    const float radius = std::min({surface.radius * unit, pixelSize.x / 2, pixelSize.y / 2});
    const int margin = static_cast<int>(std::ceil(surface.shadow * unit));
    const float curve = std::max({radius, surface.shadow * unit, surface.rimWidth * unit});
    // An end has to hold all that varies along the width: corner, shadow, rim and slant. At 2
    // pixels to the unit, a radius of 7 and a rim of 2 without shadow or slant give 14 + 1 = 15,
    // and the shortest plate is 34 pixels. A plate 200 wide is then painted 34 wide.
    const int end = static_cast<int>(std::ceil(curve + std::abs(surface.slant) * unit)) + 1;
    const auto shortest = static_cast<float>(2 * end + kMiddleWidth);
    if (pixelSize.x <= shortest) return {.texture = paint(surface, pixelSize, radius, margin), .margin = margin};
    return {
        .texture = paint(surface, {shortest, pixelSize.y}, radius, margin), .endWidth = end + margin, .margin = margin};
}

}  // namespace tennis
