#pragma once

#include "ui_toolkit/gui_text.h"

namespace tennis {

// Draws each word in a column of its own, so that two rows of figures line up although the type is proportional.
class ColumnText : public GUIText {
public:
    float pitch = 0;  // pixels from the middle of one column to the next

    void Draw(Painter& painter, int width, int height) override;
};

}  // namespace tennis
