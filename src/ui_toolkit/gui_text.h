#pragma once

#include <string>
#include <utility>

#include "engine/render/font.h"
#include "ui_toolkit/gui_item.h"

namespace tennis {

enum class TextAlignment { Left, Center, Right };

class GUIText : public GUIItem {
public:
    std::string m_Text;
    TextAnchor m_Anchor = TextAnchor::UpperLeft;  // the point of the text's box that sits at the object's position
    TextAlignment m_Alignment = TextAlignment::Left;
    Vec2 m_PixelOffset{0};  // y up
    float m_LineSpacing = 0;
    float m_TabSize = 0;
    FontPtr m_Font;
    MaterialPtr m_Material;  // its colour multiplies m_Color
    int m_FontSize = 0;      // size and style count only with a dynamic font
    FontStyle m_FontStyle = FontStyle::Normal;
    Color m_Color{1};
    bool m_PixelCorrect = true;  // otherwise a static font is scaled with the screen and the object
    bool m_RichText = true;

    // As a fraction of the box, from its bottom left.
    static Vec2 AnchorToVector(TextAnchor anchor);

    void Draw(Painter& painter, int width, int height) override;

    const std::string& text() const { return m_Text; }
    void setText(std::string value) { m_Text = std::move(value); }
    TextAnchor anchor() const { return m_Anchor; }
    void setAnchor(TextAnchor value) { m_Anchor = value; }
    TextAlignment alignment() const { return m_Alignment; }
    void setAlignment(TextAlignment value) { m_Alignment = value; }
    Vec2 pixelOffset() const { return m_PixelOffset; }
    void setPixelOffset(Vec2 value) { m_PixelOffset = value; }
    float lineSpacing() const { return m_LineSpacing; }
    void setLineSpacing(float value) { m_LineSpacing = value; }
    float tabSize() const { return m_TabSize; }
    void setTabSize(float value) { m_TabSize = value; }
    const FontPtr& font() const { return m_Font; }
    void setFont(FontPtr value) { m_Font = std::move(value); }
    const MaterialPtr& material() const { return m_Material; }
    void setMaterial(MaterialPtr value) { m_Material = std::move(value); }
    int fontSize() const { return m_FontSize; }
    void setFontSize(int value) { m_FontSize = value; }
    FontStyle fontStyle() const { return m_FontStyle; }
    void setFontStyle(FontStyle value) { m_FontStyle = value; }
    Color color() const { return m_Color; }
    void setColor(Color value) { m_Color = value; }
    Color shownColor() const { return overlaid(m_Color); }
    bool pixelCorrect() const { return m_PixelCorrect; }
    void setPixelCorrect(bool value) { m_PixelCorrect = value; }
    bool richText() const { return m_RichText; }
    void setRichText(bool value) { m_RichText = value; }

private:
    TextStyle style() const;
};

}  // namespace tennis
