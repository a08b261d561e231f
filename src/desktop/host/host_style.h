#pragma once

#include <algorithm>
#include <string_view>

#include "engine/base/screen.h"
#include "engine/render/painter.h"

// The host's views are light, so that they read as the system's and not as the game's.
namespace tennis::host_style {

inline constexpr Color kPaper = rgb(0xf6f8fc);
inline constexpr Color kInk = rgb(0x10275a);
inline constexpr Color kFaintInk = rgb(0x5a6a8e);
inline constexpr Color kAccent = rgb(0x3268b4);
inline constexpr Color kWell = rgb(0xdfe6f3);
inline constexpr Color kBallYellow = rgb(0xe4fa3c);

inline constexpr std::string_view kBall = "UI/Common/ball";

// Pixels per unit of the 800 by 480 layout, the same along both axes.
inline float unit() {
    return std::min(screen::size().x / 800, screen::size().y / 480);
}

// Between pixels from the bottom left and the painter's from the top left, in either direction.
inline Rect flipped(const Rect& rect) {
    return {rect.x, screen::size().y - rect.y - rect.height, rect.width, rect.height};
}

struct Lettering {
    std::string_view face = "Inter-Medium";
    float size = 14;  // layout units
    Color color = kInk;
};

// These take pixels from the bottom left.
void drawCard(Painter& painter, const Rect& rect, float cornerUnits, Color fill);
void drawCentred(Painter& painter, const Rect& box, std::string_view text, const Lettering& lettering);
void drawPicture(Painter& painter, std::string_view path, Vec2 centre, float sideUnits);

}  // namespace tennis::host_style
