#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace tennis {

// The immediate interface pass. Unlike the rest of the engine, its rectangles are pixels from the TOP left of the
// current group. Every component starts its pass at depth 0, white, unclipped and unscaled.
class Painter {
public:
    // Drawing is scaled by `scale` and then moved by `offset`.
    struct Transform {
        Vec2 scale{1};
        Vec2 offset{0};
    };

    virtual ~Painter() = default;

    // Passes of lower depth are drawn over those of higher depth; equal depths keep the order of the components.
    virtual void setDepth(int depth) = 0;

    // Clips to the rectangle and moves the origin to its corner.
    virtual void beginGroup(const Rect& rect) = 0;
    virtual void endGroup() = 0;

    // `uv` is in texture coordinates, from the bottom left. A tint above 1 brightens; its alpha stops at 1.
    virtual void drawTexture(const Rect& rect, const TexturePtr& texture, const Rect& uv, Color tint) = 0;
    virtual void drawRoundedRect(const Rect& rect, float cornerRadius, Color fill) = 0;
    virtual void drawLabel(const Rect& box, std::string_view text, const TextStyle& style) = 0;

    void drawTexture(const Rect& rect, const TexturePtr& texture, Color tint = kWhite) {
        drawTexture(rect, texture, {0, 0, 1, 1}, tint);
    }

    void scaleAbout(Vec2 factor, Vec2 pivot) {
        transform.offset += transform.scale * pivot * (1.0f - factor);
        transform.scale *= factor;
    }

    Color color{1};  // multiplies everything that is drawn
    Transform transform;
};

}  // namespace tennis
