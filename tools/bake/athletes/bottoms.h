#pragma once

#include "bake/athletes/anatomy.h"
#include "bake/athletes/levels.h"

namespace tennis::bake {

// Metres down the leg, between which it is bare.
float hemOfShorts(const Anatomy& anatomy);
float topOfSock(const Anatomy& anatomy);

// What is worn with every top: shorts or a skirt, socks, shoes and wristbands.
Levels restOfKit(const Anatomy& anatomy);

Levels armSleeves(const Anatomy& anatomy);

}  // namespace tennis::bake
