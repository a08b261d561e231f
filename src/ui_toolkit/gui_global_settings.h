#pragma once

namespace tennis {

class GUIGlobalSettings {
public:
    enum class FontStyles { custom_static, ttf_static, ttf_dynamic };

    static constexpr FontStyles GlobalFontStyle = FontStyles::ttf_static;
    static constexpr bool IsUseGlobalPixelCorrect = false;
    static constexpr bool GlobalPixelCorrect = true;

    // The viewport size, in pixels, at which a scaled font is drawn at its own size. It is the same for every font.
    static constexpr float Get_Custom_Static_Font_Scale_Factor(int /*fontSize*/) { return 1000; }
    static constexpr float Get_TTF_Static_Font_Scale_Factor(int /*fontSize*/) { return 200; }
};

}  // namespace tennis
