#pragma once

#include "engine/scene/component.h"

namespace tennis {

class MyWidgetScale : public Component {
public:
    static inline bool g_bInit = true;    // until the first instance has measured the screen
    static inline float g_fAdaptedX = 0;  // the screen's aspect ratio over the design's

    void onCreate() override;
};

}  // namespace tennis
