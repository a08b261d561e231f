/*
 * Measures the screen against the 800 by 480 design and converts from design units to pixels. Init
 * keeps its results in static fields and does nothing after the first call, so a later change of
 * screen size is not picked up.
 */
#include "core/global_define.h"

#include "engine/base/screen.h"
#include "engine/render/camera.h"

namespace tennis {
namespace {

GlobalDefine::screenArea areaOf(float width) {
    constexpr float kTolerance = 50;  // pixels
    using enum GlobalDefine::screenArea;
    // Both limits belong to the middle: 750 and 850 pixels still give equal800.
    if (width > GlobalDefine::STANDARD_SCREEN_WIDETH + kTolerance) return largeThan800;
    if (width < GlobalDefine::STANDARD_SCREEN_WIDETH - kTolerance) return smallThan800;
    return equal800;
}

}  // namespace

void GlobalDefine::Init() {
    if (initPara) return;
    screenScale = screen::size() / Vec2(STANDARD_SCREEN_WIDETH, STANDARD_SCREEN_HEIGHT);
    screenScaleX = screenScale.x;
    screenScaleY = screenScale.y;
    currentScreenArea = areaOf(screen::size().x);
    initPara = true;
}

float GlobalDefine::GetDPI() {
    return screen::dpi() == 0 ? DEAULT_SCREEN_DPI : screen::dpi();
}

Vec3 GlobalDefine::SetWorldToScreenPoint(const Camera& camera, float x, float y, float z) {
    return camera.screenToWorld({x, y, z});
}

Rect GlobalDefine::scaledToScreen(const Rect& design) {
    // The scales are 0 until Init has run.
    Init();
    return {design.x * screenScaleX, design.y * screenScaleY, design.width * screenScaleX,
            design.height * screenScaleY};
}

}  // namespace tennis
