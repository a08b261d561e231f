/*
 * Measures the screen's aspect once for all instances; 1280 by 720 gives about 1.067.
 */
#include "ui_toolkit/my_widget_scale.h"

#include "engine/base/screen.h"

namespace tennis {

void MyWidgetScale::onCreate() {
    constexpr float kDesignAspect = 5.0f / 3;
    if (!g_bInit) return;
    g_fAdaptedX = screen::size().x / screen::size().y / kDesignAspect;
    g_bInit = false;
}

}  // namespace tennis
