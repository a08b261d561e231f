#include "content/match/footing.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

constexpr float kTurnSeconds = 0.045f;  // for two thirds of the turn: done by the time a clip has faded in

}  // namespace

void Footing::onLateUpdate() {
    const Object& character = *object().parent();
    const float fraction = 1 - std::exp(-clocks::gameDelta() / kTurnSeconds);
    facing_ = blendRotations(facing_.value_or(character.rotation()), character.rotation(), fraction);
    object().setRotation(*facing_);
    object().localPosition.y = std::max(-character.position().y, 0.f);
}

}  // namespace tennis
