#pragma once

#include <array>
#include <vector>

#include "content/interface/box.h"

namespace tennis {

class Camera;
class UI_ProcessShow;

// What the bracket draws, in pixels of its view as a Grand Slam shows it, which is the narrowest.
struct BracketOutline {
    std::array<std::vector<Rect>, 5> slots;  // by round and row, from the top
    std::vector<Rect> covered;               // every slot, line and heading
    float ballPixels = 0;                    // across
};

// The player's tag, which goes with the ball and lies in a gap beside the ball's slot, sized to fit the tightest gap
// of the round, so that it covers no slot, line or heading.
void addPlayerTag(UI_ProcessShow& show, Camera& camera, const Box& view, const BracketOutline& outline);

}  // namespace tennis
