#pragma once

namespace tennis {

// The scene "hardcourt", in which every match is played whatever its court, and the four characters that it loads.
void registerMatchContent();

}  // namespace tennis
