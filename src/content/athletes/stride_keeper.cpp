/*
 * Advances the running clips by the ground covered since the last late update instead of by the
 * clock.
 */
#include "content/athletes/stride_keeper.h"

#include <utility>

#include "content/athletes/gaits.h"
#include "engine/base/clock.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

constexpr std::pair<std::string_view, float> kPaces[] = {
    {"run", kRunPace}, {"runBack", kBackPace}, {"LeftMove", kSidePace}, {"RightMove", kSidePace}};

}  // namespace

void StrideKeeper::onLateUpdate() {
    const Vec3 position = object().position();
    const float covered = glm::distance(position, std::exchange(lastPosition_, position));
    if (covered == 0) return;
    for (const auto& [clip, pace] : kPaces) {
        if (!clips_->isPlaying(clip)) continue;
        ClipState& state = clips_->state(clip);
        // Takes back the clock's step and adds the distance's: 1 m at a pace of 4 is 0.25 s.
        state.time += covered / pace - state.speed * clocks::gameDelta();
    }
}

}  // namespace tennis
