#pragma once

#include "content/interface/box.h"
#include "engine/animation/clip_player.h"
#include "ui_toolkit/gui_item.h"

// Tracks that move one picture or label within its box, and leave its object where the logic has put it. They are for
// items that are not the child of another widget.
namespace tennis {

// Scales a picture about the middle of its box; `axes` is 1 for each direction that takes part.
ValueTrack zoomTrack(const Box& box, Curve<float> scale, Vec2 axes = {1, 1});
// Moves a picture or label by design units along `direction`.
ValueTrack shiftTrack(Vec2 direction, Curve<float> distance);

void addClip(GUIItem& item, Clip clip);

}  // namespace tennis
