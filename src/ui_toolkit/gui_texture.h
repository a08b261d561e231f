#pragma once

#include <map>
#include <utility>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "ui_toolkit/gui_item.h"

namespace tennis {

class Camera;

// The edges of a texture that are not stretched, in its own pixels.
struct Border {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const Border&) const = default;
};

// A picture centred on its object, whose scale is a fraction of the viewport, with a pixel inset added.
class GUITexture : public GUIItem {
public:
    static constexpr Color kNeutralTint{0.5f, 0.5f, 0.5f, 0.5f};

    TexturePtr m_texture;
    Color m_Color{1};   // drawn at twice its value
    Rect m_PixelInset;  // y up
    Border m_Border;
    bool m_RenderByCamera = false;  // as a quad among the camera's meshes instead of in the interface pass

    static MeshPtr GetQuadMesh();
    static MaterialPtr GetMaterial(int queue);

    // In pixels from the bottom left of the screen, or of the camera's viewport when there is one.
    Rect GetScreenRect(const Camera* camera = nullptr) const;
    bool UseCameraRender() const;

    void Draw(Painter& painter, int realScreenWidth, int realScreenHeight) override;
    void onLateUpdate() override;

    const TexturePtr& texture() const { return m_texture; }
    void setTexture(TexturePtr value) { m_texture = std::move(value); }
    Color color() const { return m_Color; }
    void setColor(Color value) { m_Color = value; }
    Color shownColor() const { return overlaid(m_Color); }
    Rect pixelInset() const { return m_PixelInset; }
    void setPixelInset(Rect value) { m_PixelInset = value; }
    Border border() const { return m_Border; }
    void setBorder(Border value) { m_Border = value; }
    bool renderByCamera() const { return m_RenderByCamera; }
    void setRenderByCamera(bool value) { m_RenderByCamera = value; }

private:
    Rect rectIn(Vec2 viewportSize) const;
    void drawSliced(Painter& painter, const Rect& rect) const;
    void DrawSegment(Painter& painter, const Rect& rect, const Rect& uvFromTop) const;
    void DrawByCamera();

    static inline MeshPtr s_QuadMesh;
    static inline MaterialPtr s_BaseMaterial;
    static inline std::map<int, MaterialPtr> s_MaterialByQueue;
};

}  // namespace tennis
