#pragma once

namespace tennis {

class UI_BuyCoin_Creator;
class UI_Control;
class UI_WorldTour;

// Adds the tour information under the tour holder, and the toss with its dialog under the menus' root. It sets
// `worldTour.uiTourInfo` and `control.uiServeReady`.
void addTourScreens(UI_Control& control, UI_WorldTour& worldTour, UI_BuyCoin_Creator& buyCoin);

}  // namespace tennis
