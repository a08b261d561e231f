/*
 * Keeps the screen's size and density, which configure() replaces together; before that, the size
 * reads as 1280 by 720.
 */
#include "engine/base/screen.h"

namespace tennis::screen {
namespace {

int pixelsAcross = 1280;
int pixelsUp = 720;
float pixelsPerInch = 0;

}  // namespace

int width() {
    return pixelsAcross;
}

int height() {
    return pixelsUp;
}

Vec2 size() {
    return {pixelsAcross, pixelsUp};
}

float dpi() {
    return pixelsPerInch;
}

void configure(int width, int height, float dpi) {
    pixelsAcross = width;
    pixelsUp = height;
    pixelsPerInch = dpi;
}

}  // namespace tennis::screen
