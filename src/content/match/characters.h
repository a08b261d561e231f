/*
 * Declares the functions that turn an object into the player's or the opponent's character.
 */
#pragma once

#include "core/dress.h"

namespace tennis {

class Object;

void buildPlayerCharacter(Object& root, Sex sex);
void buildOpponentCharacter(Object& root, Sex sex);

}  // namespace tennis
