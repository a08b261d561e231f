#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace tennis {

// A rounded plate, lit from above. Lengths are design units.
struct Surface {
    Color top{0};
    Color bottom{0};
    Color rim{0};  // the outline, strongest along the top edge
    float rimWidth = 1;
    float radius = 10;
    float slant = 0;   // how far the top edge stands to the right of the bottom edge
    float shadow = 0;  // the reach of the soft shadow

    constexpr Surface rounded(float cornerRadius) const {
        Surface changed = *this;
        changed.radius = cornerRadius;
        return changed;
    }
    constexpr Surface slanted(float lean) const {
        Surface changed = rounded(3);
        changed.slant = lean;
        return changed;
    }
    bool operator==(const Surface&) const = default;
};

namespace theme {

inline constexpr Color kInk = rgb(0x081536);  // type on yellow, and the darkest shade
inline constexpr Color kNavy = rgb(0x10275a);
inline constexpr Color kCourtBlue = rgb(0x3268b4);
inline constexpr Color kSky = rgb(0x6cc4ff);
inline constexpr Color kBallYellow = rgb(0xe4fa3c);
inline constexpr Color kGold = rgb(0xffd257);
inline constexpr Color kCoral = rgb(0xff6b57);
inline constexpr Color kMint = rgb(0x4fe0a0);
inline constexpr Color kMist = rgb(0xa9bfe8);  // secondary type

inline constexpr std::string_view kDisplay = "Inter-ExtraBoldItalic";  // titles and main actions, in capitals
inline constexpr std::string_view kHeavy = "Inter-ExtraBold";          // scores and amounts
inline constexpr std::string_view kBold = "Inter-Bold";
inline constexpr std::string_view kMedium = "Inter-Medium";

inline constexpr float kRound = 1000;  // a radius that makes a pill or a circle

inline constexpr Surface kPanel{.top = rgb(0x183575, 0.95f),
                                .bottom = rgb(0x0b1c47, 0.95f),
                                .rim = rgb(0x8fb8ff, 0.4f),
                                .radius = 14,
                                .shadow = 14};
inline constexpr Surface kDialog{
    .top = rgb(0x1d4089), .bottom = rgb(0x0c1e4c), .rim = rgb(0xa9ccff, 0.6f), .radius = 16, .shadow = 24};
inline constexpr Surface kCard{
    .top = rgb(0x2a58a8), .bottom = rgb(0x122b63), .rim = rgb(0xa9ccff, 0.5f), .radius = 12, .shadow = 10};
// A recess inside a panel: a table's row, a bar's track, a counter.
inline constexpr Surface kWell{.top = rgb(0x040c24, 0.6f), .bottom = rgb(0x071333, 0.5f), .radius = 8};
inline constexpr Surface kYellow{
    .top = rgb(0xf3ff78), .bottom = rgb(0xc6e01c), .rim = rgb(0xffffff, 0.8f), .radius = 10, .shadow = 8};
inline constexpr Surface kBlue{
    .top = rgb(0x4688e6), .bottom = rgb(0x2554a6), .rim = rgb(0xcfe4ff, 0.6f), .radius = 10, .shadow = 8};
inline constexpr Surface kDark{
    .top = rgb(0x1e3f85), .bottom = rgb(0x0f2456), .rim = rgb(0x8fb8ff, 0.45f), .radius = 10, .shadow = 8};
inline constexpr Surface kRed{
    .top = rgb(0xff7a63), .bottom = rgb(0xd13a36), .rim = rgb(0xffd9d0, 0.6f), .radius = 10, .shadow = 8};
// Laid over whatever is chosen.
inline constexpr Surface kChosenRing{.rim = kBallYellow, .rimWidth = 3, .radius = 12};

constexpr Surface flat(Color fill, float radius = 0) {
    return {.top = fill, .bottom = fill, .radius = radius};
}

struct ButtonStyle {
    Surface face;
    Color ink = kWhite;
    std::string_view font = kBold;
};

inline constexpr ButtonStyle kPrimary{kYellow, kInk, kDisplay};  // one to a screen
inline constexpr ButtonStyle kSecondary{kBlue};
inline constexpr ButtonStyle kQuiet{kDark};
inline constexpr ButtonStyle kDanger{kRed};
inline constexpr ButtonStyle kRoundButton{kDark.rounded(kRound)};

inline constexpr float kMargin = 20;  // from the edges of the screen
inline constexpr float kHeaderHeight = 60;

// Where the drawing order of a group starts.
inline constexpr float kBackgroundDepth = -10;
inline constexpr float kScreenDepth = 0;
inline constexpr float kDialogDepth = 20;
inline constexpr float kOverMatchDepth = 30;  // the background of a menu screen that is opened during a match
inline constexpr float kCurtainDepth = 50;

// The menu scene's cameras, from back to front. Screens and 3D ornaments stay on layer 0.
inline constexpr int kBackdropLayer = 20;
inline constexpr int kListLayer = 21;    // cards, seen through their list's own camera
inline constexpr int kDialogLayer = 22;  // dialogs and the curtain, which have to cover the cards

}  // namespace theme
}  // namespace tennis
