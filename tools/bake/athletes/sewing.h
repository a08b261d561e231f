#pragma once

#include "bake/athletes/levels.h"

namespace tennis::bake {

// A binding sewn over the open edges of a piece of cloth. It turns in towards the body, which gives the cloth a
// thickness and closes the gap under it.
struct Hem {
    float width = 0.012f;
    float thickness = 0.003f;
    float turnedIn = 0.014f;
    Field where;  // positive along the edges that get it; all do when it is unset
};
Levels hemOf(const Levels& cloth, const Field& surface, const Hem& hem);

// The shaded inside of a sheet of cloth.
MeshData liningOf(const MeshData& sheet);

// Each sets the texture coordinates within a kit, and marks the garment.
Levels printedFlat(const Levels& cloth, Garment garment);
Levels printedFrom(const Levels& sheet, const Rect& patch, Garment garment);  // stretches the patch over u and v
Levels dyedFrom(const Levels& cloth, const Rect& patch, Garment garment);

}  // namespace tennis::bake
