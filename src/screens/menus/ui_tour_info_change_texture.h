#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {

// The lines of one column of the bracket. "Red" is the look of a round that has been reached.
class UI_TourInfoChangeTexture : public Component {
public:
    TexturePtr textureBlack, textureRed;
    std::vector<Handle<GUITexture>> guiRes;

    void ChangeRed() { paint(textureRed); }
    void ChangeBlack() { paint(textureBlack); }

private:
    void paint(const TexturePtr& texture) {
        for (const auto& line : guiRes)
            line->m_texture = texture;
    }
};

}  // namespace tennis
