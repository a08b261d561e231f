#pragma once

#include <array>
#include <span>

// Where the lines of the bracket lie, in viewport units of the camera that shows it. Everything is indexed by round.
namespace tennis::bracket {

inline constexpr std::array kRows32{0.62f,  0.613f, 0.596f, 0.588f, 0.57f,  0.562f, 0.546f, 0.538f,
                                    0.521f, 0.513f, 0.496f, 0.488f, 0.472f, 0.463f, 0.447f, 0.438f,
                                    0.42f,  0.412f, 0.396f, 0.388f, 0.372f, 0.363f, 0.346f, 0.338f,
                                    0.322f, 0.312f, 0.297f, 0.288f, 0.272f, 0.263f, 0.247f, 0.237f};
inline constexpr std::array kRows16{0.616f, 0.591f, 0.567f, 0.542f, 0.516f, 0.491f, 0.467f, 0.442f,
                                    0.416f, 0.391f, 0.367f, 0.342f, 0.316f, 0.291f, 0.267f, 0.242f};
inline constexpr std::array kRows8{0.605f, 0.5534f, 0.504f, 0.4535f, 0.404f, 0.355f, 0.305f, 0.255f};
inline constexpr std::array kRows4{0.58f, 0.48f, 0.38f, 0.28f};
inline constexpr std::array kRows2{0.53f, 0.33f};
inline constexpr std::array kRows1{0.43f};

inline constexpr std::array<std::span<const float>, 6> kRows{kRows32, kRows16, kRows8, kRows4, kRows2, kRows1};
inline constexpr std::array kColumns{0.084f, 0.118f, 0.15f, 0.183f, 0.212f, 0.25f};
// Where the two lines of a match join, to the right of its column.
inline constexpr std::array kTurns{0.10187f, 0.1331f, 0.166f, 0.1957f, 0.226f};

}  // namespace tennis::bracket
