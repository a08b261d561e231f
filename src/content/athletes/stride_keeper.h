#pragma once

#include "engine/animation/clip_player.h"

namespace tennis {

// How fast a character runs depends on who it is, what it wears and the stroke that it runs for, but the clips are
// played at fixed speeds. This keeps a running clip in step with the ground covered, so that the feet never skate.
class StrideKeeper : public Component {
public:
    explicit StrideKeeper(ClipPlayer& clips) : clips_(clips) {}

    void onLateUpdate() override;

private:
    Handle<ClipPlayer> clips_;
    Vec3 lastPosition_;
};

}  // namespace tennis
