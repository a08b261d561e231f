#pragma once

#include <functional>

namespace tennis {

// True while something that covers the screens, such as an interstitial, keeps touches from them. Buttons ask, and so
// does whatever reads touches by itself.
bool isGuiInputBlocked();
void setGuiInputBlocker(std::function<bool()> isBlocked);

}  // namespace tennis
