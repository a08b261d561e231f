#pragma once

#include "engine/scene/component.h"

namespace tennis {

// Marks the object that bounces. The bouncing itself is the rigid body's.
class TennisBounce : public Component {};

}  // namespace tennis
