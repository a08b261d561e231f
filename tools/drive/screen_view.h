#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

// What a person would see on the screen now, found without drawing it. Rectangles are pixels from the bottom left.
namespace tennis {

struct VisibleButton {
    std::string name;
    Rect rect;
    bool enabled = false;
};

struct VisibleText {
    std::string text;
    Rect rect;
};

std::vector<VisibleButton> visibleButtons();
std::vector<VisibleText> visibleTexts();
std::vector<std::string> showingAds();

}  // namespace tennis
