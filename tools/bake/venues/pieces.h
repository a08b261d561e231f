#pragma once

#include <map>
#include <string>

#include "bake/venues/venue_style.h"
#include "engine/render/mesh.h"

namespace tennis::bake {

// A venue's meshes, by the names that the scenery loads them under.
using Pieces = std::map<std::string, MeshData>;

void addCourt(Pieces& pieces, const VenueStyle& style);
void addStands(Pieces& pieces, const VenueStyle& style);
void addRoof(Pieces& pieces, const VenueStyle& style);
void addCourtside(Pieces& pieces, const VenueStyle& style);

MeshData skyDome();

}  // namespace tennis::bake
