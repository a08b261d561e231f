#pragma once

namespace tennis {

class Object;

// A gold coin before the menus' main camera. Turned half about z it shows the player's face upright, and turned half
// about x as well, the opponent's.
Object& addTossCoin(Object& parent);

// Where the lower edge of the resting coin is, in viewport units.
float tossCoinFoot();

}  // namespace tennis
