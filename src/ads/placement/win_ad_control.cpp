/*
 * Allows the advert only while go_self is active and the adapted width exceeds 0.85.
 */
#include "ads/placement/win_ad_control.h"

#include "ads/placement/keep_single.h"
#include "ui_toolkit/my_widget_scale.h"

namespace tennis {

bool WinAdControl::hasRoom() const {
    return go_self && go_self->activeInScene() && MyWidgetScale::g_fAdaptedX > KeepSingle::kNarrowAspectFactor;
}

}  // namespace tennis
