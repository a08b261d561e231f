// Models the four stadiums, paints their surfaces and signs, and photographs them for the menus.

#include <set>

#include <fmt/core.h>

#include "bake/common/stencil.h"
#include "bake/venues/crowd.h"
#include "bake/venues/ground.h"
#include "bake/venues/menu_pictures.h"
#include "match/flow/game_rule.h"

namespace tennis::bake {
namespace {

struct CourtColors {
    Color infield;
    Color outfield;
};

// A pair's position is the colour number that the textures are named by, so reordering the list
// changes which court gets which colours.
constexpr std::array<CourtColors, 5> kHardCourtColors{{
    {rgb(0x2470c4), rgb(0x3c9cdc)},
    {rgb(0x5c4cb0), rgb(0x2c9ca0)},
    {rgb(0x388c68), rgb(0x56687c)},
    {rgb(0x3c8464), rgb(0xb45848)},
    {rgb(0x3068b8), rgb(0x4c9868)},
}};
constexpr Color kGrassColor = rgb(0x56903c);
constexpr Color kClayColor = rgb(0xcc6838);

// Encoding is the slowest step, so pictures are gathered and then written on all cores.
using Pictures = std::vector<std::pair<std::string, Image>>;

// Each index writes a file of its own, so the order of the work does not matter, but the names
// within a batch must be unique.
void writePictures(const Folders& folders, const Pictures& pictures) {
    inParallel(pictures.size(), [&](std::size_t index) {
        writePng(pictures[index].second, folders.output(pictures[index].first, ".png"));
    });
}

// The signs are drawn once for all venues, with blanks for what differs.
Image paintSign(const Folders& folders, const VenueStyle& style, std::string_view sign) {
    return drawStencil(folders, fmt::format("venues/{}", sign),
                       {{"title", std::string(style.title)},
                        {"wall", svgColor(style.wall)},
                        {"lettering", svgColor(style.lettering)},
                        {"accent", svgColor(style.accent)},
                        {"brandColors", svgNumber(style.sponsorsInColor ? 1 : 0)}});
}

// Hard courts get an infield and an outfield tile for each of the five colours. Grass and clay
// have a single colour, number 0, and only an infield tile, which makes twelve in all.
void paintSurfaces(Pictures& pictures) {
    for (int color = 0; color < std::ssize(kHardCourtColors); ++color) {
        const auto& [infield, outfield] = kHardCourtColors[color];
        pictures.emplace_back(kHarbour.infieldTexture(color), grainTile(CourtSurface::Hard, infield));
        pictures.emplace_back(kHarbour.outfieldTexture(color), grainTile(CourtSurface::Hard, outfield));
    }
    pictures.emplace_back(kMeadow.infieldTexture(0), grainTile(CourtSurface::Grass, kGrassColor));
    pictures.emplace_back(kTerrace.infieldTexture(0), grainTile(CourtSurface::Clay, kClayColor));
}

// Writes each mesh of the venue to disk and returns the pieces for the ground map. The crowd's
// meshes are written one by one for each tier and sector and are not among the returned pieces, so
// the map is made without them.
Pieces modelVenue(const Folders& folders, const VenueStyle& style) {
    const Venue& venue = style.venue;
    Pieces pieces{{"Sky", skyDome()}};
    for (const auto add : {addCourt, addStands, addRoof, addCourtside}) {
        add(pieces, style);
    }
    for (const auto& [name, mesh] : pieces) {
        writeMesh(mesh, folders.output(venue.assetPath(name), ".mesh"));
    }
    for (int tier = 0; tier < venue.tierCount; ++tier) {
        for (int sector = 0; sector < kCrowdSectorCount; ++sector) {
            writeMesh(crowdSector(style, tier, sector), folders.output(venue.crowdPath(tier, sector), ".mesh"));
        }
    }
    return pieces;
}

void bakeVenue(const Folders& folders, Studio& studio, const VenueStyle& style, Pictures& pictures) {
    const auto add = [&](std::string_view piece, Image image) {
        pictures.emplace_back(style.venue.assetPath(piece), std::move(image));
    };
    // The venue is modelled while the arguments are evaluated, so its meshes have been written
    // before the ground map is begun.
    add("GroundMap", groundMap(studio, style, modelVenue(folders, style)));
    Image crowd = crowdAtlas(studio, style);
    // The outline is taken from the atlas, so it has to be made before the atlas is moved into the
    // list.
    add(kCrowdOutline, crowdOutline(crowd));
    add("Crowd", std::move(crowd));
    // Shares its asset path with the sky's mesh; only the extension tells the two files apart.
    add("Sky", rasterizeSvg(folders.readSource(fmt::format("venues/skies/{}.svg", style.venue.name))));
    for (const std::string_view sign : {"Sponsors", "Ribbon", "Boards", "Title"}) {
        add(sign, paintSign(folders, style, sign));
    }
}

// Kind and colour, as the tournaments pair them.
std::set<std::pair<int, int>> tournamentCourts() {
    std::set<std::pair<int, int>> courts;
    for (std::size_t tournament = 0; tournament < GameRule::WorldTourGroud.size(); ++tournament) {
        // The set keeps one entry for tournaments that share a court, so no court is photographed
        // twice. A negative colour counts as 0: kind 1 with colour -1 becomes the pair 1 and 0.
        // Both tables are read by the same index and must list the tournaments in the same order.
        courts.emplace(GameRule::WorldTourGroud[tournament], std::max(GameRule::WorldTourGroundColor[tournament], 0));
    }
    return courts;
}

void bakeVenues(const Folders& folders) {
    Studio studio(folders);
    Pictures textures;
    paintSurfaces(textures);
    for (const VenueStyle& style : kStyles) {
        bakeVenue(folders, studio, style, textures);
    }
    // The textures of all venues are written in one batch here, after the meshes and before the
    // first photograph is taken.
    writePictures(folders, textures);

    Pictures photographs{{"Texture/MenuBackdrop", menuBackdrop(studio)}};
    for (const auto& [kind, color] : tournamentCourts()) {
        // The kind also picks the venue, so kVenues must be in the order of the kinds. Kind 0 in
        // colour 2 is saved as 0_2.
        photographs.emplace_back(fmt::format("Texture/CourtPicture/{}_{}", kind, color),
                                 courtPicture(studio, kVenues[kind], color));
    }
    writePictures(folders, photographs);
}

}  // namespace
}  // namespace tennis::bake

int main(int argc, char** argv) {
    return tennis::bake::runBaker(argc, argv, tennis::bake::bakeVenues);
}
