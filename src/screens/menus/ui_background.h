#pragma once

#include "engine/scene/component.h"

namespace tennis {

// What lies behind every menu screen, with the strip along its top.
class UI_Background : public Component {
public:
    enum class ShowStyle { showWideTop, showNarrowTop, showWithoutTopSides };

    Handle<Object> wideTop, narrowTop, leftTop, rightTop;

    void Show(ShowStyle style);
    void Hide();
};

}  // namespace tennis
