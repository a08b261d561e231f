/*
 * Copies a venue's light into the renderer's settings, and derives asset paths and ground textures
 * from its name and surface.
 */
#include "content/scenery/venue.h"

#include <fmt/core.h>

#include "core/store.h"

namespace tennis {

void VenueLight::applyTo(Lighting& lighting) const {
    lighting.sunDirection = towardsSun;
    lighting.sunColor = sun;
    lighting.skyColor = sky;
    lighting.groundColor = ground;
    lighting.shadowColor = shadow;
}

std::string Venue::assetPath(std::string_view piece) const {
    return fmt::format("Venue/{}/{}", name, piece);
}

// Tier 1 and sector 3 of Harbour give "Venue/Harbour/Crowd1_3".
std::string Venue::crowdPath(int tier, int sector) const {
    return assetPath(fmt::format("Crowd{}_{}", tier, sector));
}

std::string_view Venue::infieldTexture(int color) const {
    // A hard court uses color directly as an index into the Store table, so it must be in range
    // there; grass and clay ignore it.
    if (surface == CourtSurface::Hard) return Store::court_texture1[color];
    return surface == CourtSurface::Grass ? "Venue/Grass" : "Venue/Clay";
}

std::string_view Venue::outfieldTexture(int color) const {
    return surface == CourtSurface::Hard ? Store::court_texture2[color] : infieldTexture(color);
}

}  // namespace tennis
