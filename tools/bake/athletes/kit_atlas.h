#pragma once

#include "bake/common/mesh_tools.h"

// The layout of assets/athletes/kit.svg, in its own units: centimetres, with y downwards.
namespace tennis::bake::kit_atlas {

inline constexpr Vec2 kSize{180, 148};

// The figure is drawn flat from the front and from behind, from 1.8 m down. Bottoms are drawn lower than they are
// worn, so that the top can overlap them.
inline constexpr float kFrontMiddle = 45;
inline constexpr float kBackMiddle = 135;
inline constexpr float kBottomsShift = 16;

inline constexpr Vec2 kShoeOrigin{14, 148};  // the ground under the ankle, with the toe to the right
inline constexpr Rect kSock{48, 130, 8, 16};
inline constexpr Rect kWristband{60, 130, 8, 16};
inline constexpr Rect kCollar{72, 130, 8, 16};
inline constexpr Rect kPlacket{84, 130, 4, 16};
inline constexpr Rect kTrim{94, 130, 16, 16};
inline constexpr Rect kUnderwear{114, 130, 16, 16};

inline Vec2 coordinates(Vec2 point) {
    return drawingToTexture(point, kSize);
}

inline Vec2 coordinates(const Rect& patch, Vec2 share = Vec2(0.5f)) {
    return coordinates(patch.min() + patch.size() * share);
}

}  // namespace tennis::bake::kit_atlas
