#pragma once

#include "engine/scene/component.h"

namespace tennis {

// Starts the ad system on every platform that is new enough for it.
class AdsBootstrap : public Component {
public:
    static int GetAndroidSdkInt();

    void onStart() override;
};

}  // namespace tennis
