#pragma once

#include <string_view>

#include "screens/menus/ui_control.h"

// The small steps that the panels of the match have in common.
namespace tennis {

void restoreMatchSpeed();
// Goes back to where the match stood when it was paused.
void returnFromPause();
// Leaves the match scene for a screen of the menus.
void leaveMatch(UI_Control::loadFirstUI firstScreen);

std::string_view verdictText();

// Answers whether the virtual button "Play" was released, and then hides that from every other screen.
bool takePlayKey();

void showHostBanner();
void showInterstitialIfDue();
// Answers whether an advert covers the panel, and lets the back key close the host's own.
bool yieldToAdverts();

}  // namespace tennis
