#pragma once

#include "engine/render/material.h"

// The light on the scenery is baked into its vertices and maps, and its fine lines are worked out per pixel, so that
// it is smooth without multisampling.
namespace tennis::scenery_shaders {

ShaderPtr solid();    // the vertex colour
ShaderPtr ground();   // a tile of grain in the surface's colour, times a map of light and wear in which 0.5 is neutral
ShaderPtr band();     // paint where |uv.x| < uv.y, on geometry that is a little wider
ShaderPtr netting();  // a mesh of cords
ShaderPtr terrace();  // uv.x counts rows and uv.y blocks of seats; the vertex alpha lights the aisles
ShaderPtr sign();     // lettering that stays legible at a glancing angle
// Billboards that turn to the eye and sway. uv.xy is the middle of a person's front view, uv.z the half width of the
// cell to either side and uv.w the phase of the sway, or 0 at the seat; the second texture holds the pictures' edges.
ShaderPtr crowd();

}  // namespace tennis::scenery_shaders
