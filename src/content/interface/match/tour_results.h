#pragma once

#include "engine/base/math.h"

namespace tennis {

class AllGameOver;
class Object;

// Fills `group`, a child of the panels' root, with the results of the current tournament.
AllGameOver& addTourResults(Object& group, Color shade);

}  // namespace tennis
