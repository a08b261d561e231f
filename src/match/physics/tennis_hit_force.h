#pragma once

#include "match/physics/receiver_planning.h"
#include "match/physics/racket_model.h"
#include "match/physics/shot_aiming.h"

namespace tennis {

// Everything that is worked out for a stroke: where it is aimed, how the racket sends it there, and where the
// receiver will meet it.
class TennisHitForce : public ShotAiming, public RacketModel, public ReceiverPlanning {};

}  // namespace tennis
