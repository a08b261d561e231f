#pragma once

#include <vector>

#include "engine/render/gl/device.h"
#include "engine/render/painter.h"
#include "engine/render/text/glyph_atlas.h"

namespace tennis::rendering {

// One rectangle of the interface, already placed on the screen and clipped.
struct Quad {
    Rect pixels;                    // from the top left of the screen
    Rect uv;                        // from the rectangle's top left
    Color tint;                     // premultiplied
    GpuTexture* texture = nullptr;  // for a picture, set once the driver has it
    TexturePtr asset;               // keeps the texture alive until it is drawn; null for the atlas
    GpuTexture::Filter filter;
    bool opaque;
};

// Turns one component's interface pass into quads.
class QuadPainter final : public Painter {
public:
    QuadPainter(GlyphAtlas& atlas, std::vector<Quad>& quads) : atlas_(atlas), quads_(quads) {}

    int depth() const { return depth_; }

    void setDepth(int depth) override { depth_ = depth; }
    void beginGroup(const Rect& rect) override;
    void endGroup() override;
    void drawTexture(const Rect& rect, const TexturePtr& texture, const Rect& uv, Color tint) override;
    void drawRoundedRect(const Rect& rect, float cornerRadius, Color fill) override;
    void drawLabel(const Rect& box, std::string_view text, const TextStyle& style) override;

private:
    struct Group {
        Vec2 origin;
        Rect clip;
    };

    Group group() const;
    Rect toScreen(const Rect& rect) const;
    void addFromAtlas(const Rect& pixels, const Rect& uv, GpuTexture* page, Color tint);
    void add(Quad quad);

    GlyphAtlas& atlas_;
    std::vector<Quad>& quads_;
    std::vector<Group> groups_;
    int depth_ = 0;
};

}  // namespace tennis::rendering
