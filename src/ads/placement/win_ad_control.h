#pragma once

#include "ads/placement/screen_ad_control.h"

namespace tennis {

class WinAdControl : public ScreenAdControl {
public:
    WinAdControl() : ScreenAdControl("overlay_result") {}

    Handle<Object> go_self;  // the advert shows only while this is active

private:
    bool hasRoom() const override;
};

}  // namespace tennis
