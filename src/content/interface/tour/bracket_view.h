#pragma once

#include "content/interface/box.h"

namespace tennis {

class Object;
class UI_ProcessShow;

// The bracket has its own camera, whose viewport is chosen so that the lines fill `box`. Its champion's line ends at
// the middle of the right edge.
UI_ProcessShow& addBracket(Object& parent, const Box& box);

}  // namespace tennis
