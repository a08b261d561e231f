/*
 * Scales the inset of the texture beside it once, on creation; running it again would scale the
 * result again.
 */
#include "ui_toolkit/gui_testure_scale.h"

#include "core/global_define.h"
#include "engine/scene/object.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {

void GUITestureScale::onCreate() {
    GlobalDefine::Init();
    if (auto* item = object().get<GUITexture>()) item->m_PixelInset = GlobalDefine::scaledToScreen(item->m_PixelInset);
}

}  // namespace tennis
