#pragma once

#include "engine/scene/component.h"
#include "match/flow/next_scene.h"
#include "screens/menus/loading_overlay.h"

namespace tennis {

// The scene between the menus and a match, in either direction.
class UI_Loading : public Component, public NextScene, public LoadingOverlay {
public:
    float minShowSeconds = 2;

    void SaveCurrentMatchInfo();

    void onStart() override;
    void onUpdate() override;
    void onApplicationPause(bool paused) override;

private:
    Routine leaveAfterWait();

    bool _leaving = false;
};

}  // namespace tennis
