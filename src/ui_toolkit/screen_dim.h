#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

// Beside the picture that darkens the whole screen under a dialog. Whatever is drawn over the game from outside it, as
// the host's banner, lays the same darkness over itself, and so dims with the screen that it belongs to.
class ScreenDim : public Component {
public:
    Color colour;  // of the picture, at full opacity

    // Of every dim on screen now, from back to front, at the opacity at which it is drawn.
    static std::vector<Color> showing();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override { onDisable(); }

private:
    static inline std::vector<Handle<ScreenDim>> enabled_;
};

}  // namespace tennis
