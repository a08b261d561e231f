#pragma once

#include "ads/placement/immersive_interstitial_panel_ugui.h"

namespace tennis {

// Builds the hidden panel beside `host`, and sizes the host to the room that the panel leaves for the advert.
ImmersiveInterstitialPanelUGUI& addInterstitialPanel(LayoutRect& host);

}  // namespace tennis
