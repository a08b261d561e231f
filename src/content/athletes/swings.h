#pragma once

#include <array>

#include "content/athletes/attitude.h"

namespace tennis {

// The phases of a swing: the turn, the top of the backswing, the drop, contact, the extension and the finish.
inline constexpr std::size_t kSwingPhases = 6;
inline constexpr std::size_t kContactPhase = 3;

template <class T>
using PerPhase = std::array<T, kSwingPhases>;

// A way of hitting the ball, with the pelvis above the origin at contact.
struct Swing {
    PerPhase<float> times;  // seconds from contact
    PerPhase<Body> body;
    PerPhase<Arms> arms;
};

namespace swings {

Swing forehand();
Swing twoHandedForehand();
Swing forehandBlock();
Swing forehandVolley();
Swing forehandSlice();

Swing backhand();
Swing twoHandedBackhand();
Swing backhandBlock();
Swing backhandVolley();
Swing backhandSlice();

Swing standingSmash();
Swing leapingSmash();
Swing serve();

}  // namespace swings

// The swing's keys, stood where the middle of the strings passes through `ball` at the time `contact`.
std::vector<AttitudeKey> swingThrough(const Swing& swing, Vec3 ball, float contact);

}  // namespace tennis
