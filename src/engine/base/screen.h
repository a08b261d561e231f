#pragma once

#include "engine/base/math.h"

// The screen, in pixels from the bottom left. It is fixed for the run.
namespace tennis::screen {

int width();
int height();
Vec2 size();
float dpi();  // 0 when unknown

void configure(int width, int height, float dpi);

}  // namespace tennis::screen
