/*
 * Picks one font from a list by screen height and keeps a text and its optional shadow alike.
 * onCreate chooses the step, sets the label's font, then copies it to the shadow, and last gives
 * the label a material to tint. The later setters pass text and enabling to both, but colour to
 * the label alone.
 */
#include "ui_toolkit/font_select.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/scene/object.h"
#include "ui_toolkit/gui_text.h"

namespace tennis {
namespace {

constexpr std::array kStandardHeights{300, 400, 590, 1001};

// Counts the leading heights that the screen has reached, so the list must ascend. A screen 480
// high passes 300 and 400 and gets step 2; one of 1001 or more gets step 4.
int stepOf(std::span<const int> heights) {
    const auto limit = std::ranges::find_if(heights, [](int height) { return height > screen::height(); });
    return static_cast<int>(limit - heights.begin());
}

}  // namespace

void FontSelect::setColor(Color color) {
    if (!isSetColer) return;
    fontColor = color;
    if (const MaterialPtr& material = label().m_Material) material->color = color;
}

void FontSelect::setActive(bool active) {
    object().setTreeActive(active);
}

void FontSelect::setEnable(bool enable) {
    label().setEnabled(enable);
    if (txtShadow) txtShadow->setEnabled(enable);
}

void FontSelect::setText(const std::string& text) {
    label().m_Text = text;
    if (txtShadow) txtShadow->m_Text = text;
}

void FontSelect::onCreate() {
    if (isExtend && fonts.size() <= heightList.size()) logWarning("!!!!!!!!!!!!! fonts size can't mathc heightList");
    if (fonts.empty()) return;
    // Four heights make five steps, so a shorter font list is held to its last entry.
    textSize = std::min(isExtend ? stepOf(heightList) : stepOf(kStandardHeights), static_cast<int>(fonts.size()) - 1);
    const FontPtr& font = fonts[textSize];
    label().m_Font = font;
    if (txtShadow) matchShadow();
    if (isSetColer && font) {
        // Tinting the font's own material would recolour whatever else draws with it.
        label().m_Material = makeMaterial(font->material);
        setColor(fontColor);
    }
}

void FontSelect::onUpdate() {
    if (isInAnimation) setColor(fontColor);
}

GUIText& FontSelect::label() const {
    return object().require<GUIText>();
}

void FontSelect::matchShadow() {
    const GUIText& text = label();
    txtShadow->m_Font = text.m_Font;
    if (textSize < std::ssize(shadowMats)) txtShadow->m_Material = shadowMats[textSize];
    txtShadow->m_Alignment = text.m_Alignment;
    txtShadow->m_Anchor = text.m_Anchor;
    txtShadow->m_LineSpacing = text.m_LineSpacing;
}

}  // namespace tennis
