#pragma once

#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/scene/component.h"

namespace tennis {

class GUIText;

// Beside a GUIText: gives it the font that suits the height of the screen.
class FontSelect : public Component {
public:
    static constexpr int MAX_FONTS_COUNT = 5;
    static constexpr int FONT_MINI = 0;
    static constexpr int FONT_SMALL = 1;
    static constexpr int FONT_MIDDLE = 2;
    static constexpr int FONT_LARGE = 3;
    static constexpr int FONT_VERY_LARGE = 4;

    std::vector<FontPtr> fonts = std::vector<FontPtr>(MAX_FONTS_COUNT);
    int textSize = 0;
    bool isExtend = false;        // steps by heightList instead of the fixed heights
    std::vector<int> heightList;  // the screen height, in pixels, at which each step ends
    Handle<GUIText> txtShadow;
    std::vector<MaterialPtr> shadowMats;
    bool isSetColer = false;  // colours the text through a material of its own
    Color fontColor{1};
    bool isInAnimation = false;

    void setColor(Color color);
    void startAnimation() { isInAnimation = true; }
    void endAnimation() { isInAnimation = false; }
    void setActive(bool active);
    void setEnable(bool enable);
    void setText(const std::string& text);

    void onCreate() override;
    void onUpdate() override;

private:
    GUIText& label() const;
    void matchShadow();
};

}  // namespace tennis
