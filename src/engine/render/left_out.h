#pragma once

#include <functional>

#include "engine/render/renderers.h"

namespace tennis::rendering {

// What every frame leaves undrawn, so that a benchmark can weigh each part of the picture by switching it off.
// The game itself leaves all of it as it is.
struct LeftOut {
    std::function<bool(const Renderer&)> renderers;  // meshes and trails that are not drawn
    bool shadows = false;                            // the flattened shadows
    bool figuresAside = false;                       // figures are drawn straight into the view, unsmoothed
    bool interface = false;                          // the interface passes
};

LeftOut& leftOut();

}  // namespace tennis::rendering
