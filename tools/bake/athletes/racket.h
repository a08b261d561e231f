/*
 * Builds the racket for a rig, and the ball in its own space.
 */
#pragma once

#include "bake/athletes/levels.h"
#include "content/figures/rig.h"

namespace tennis::bake {

Levels racketFrame(const Rig& rig);
Levels racketStrings(const Rig& rig);
MeshData heldBall();

}  // namespace tennis::bake
