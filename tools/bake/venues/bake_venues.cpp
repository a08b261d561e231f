// Models the four stadiums, paints their surfaces and signs, and photographs them for the menus.

#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "bake/venues/crowd.h"
#include "bake/venues/ground.h"
#include "bake/venues/menu_pictures.h"
#include "engine/base/log.h"
#include "match/flow/game_rule.h"

namespace tennis::bake {
namespace {

struct CourtColors {
    Color infield;
    Color outfield;
};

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

void writePictures(const Folders& folders, const Pictures& pictures) {
    inParallel(pictures.size(), [&](std::size_t index) {
        writePng(pictures[index].second, folders.output(pictures[index].first, ".png"));
    });
}

std::string cssColor(Color color) {
    const glm::ivec3 bytes(glm::round(Vec3(color) * 255.0f));
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
}

// The signs are drawn once for all venues, with fields in braces for what differs.
Image paintSign(const Folders& folders, const VenueStyle& style, std::string_view file) {
    return rasterizeSvg(fmt::format(
        fmt::runtime(folders.readSource(fmt::format("venues/{}.svg", file))), fmt::arg("title", style.title),
        fmt::arg("wall", cssColor(style.wall)), fmt::arg("lettering", cssColor(style.lettering)),
        fmt::arg("accent", cssColor(style.accent)), fmt::arg("brandColors", style.sponsorsInColor ? 1 : 0)));
}

void paintSurfaces(Pictures& pictures) {
    const auto& [hard, grass, clay, otherHard] = kVenues;
    for (int color = 0; color < std::ssize(kHardCourtColors); ++color) {
        pictures.emplace_back(hard.infieldTexture(color), grainTile(hard.surface, kHardCourtColors[color].infield));
        pictures.emplace_back(hard.outfieldTexture(color), grainTile(hard.surface, kHardCourtColors[color].outfield));
    }
    pictures.emplace_back(grass.infieldTexture(0), grainTile(grass.surface, kGrassColor));
    pictures.emplace_back(clay.infieldTexture(0), grainTile(clay.surface, kClayColor));
}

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
    add("GroundMap", groundMap(studio, style, modelVenue(folders, style)));
    add("Crowd", crowdAtlas(studio, style));
    add("Sky", rasterizeSvg(folders.readSource(fmt::format("venues/skies/{}.svg", style.venue.name))));
    for (const std::string_view sign : {"Sponsors", "Ribbon", "Boards", "Title"}) {
        add(sign, paintSign(folders, style, sign));
    }
}

// Kind and colour, as the tournaments pair them.
std::set<std::pair<int, int>> tournamentCourts() {
    std::set<std::pair<int, int>> courts;
    for (std::size_t tournament = 0; tournament < GameRule::WorldTourGroud.size(); ++tournament) {
        courts.emplace(GameRule::WorldTourGroud[tournament], std::max(GameRule::WorldTourGroundColor[tournament], 0));
    }
    return courts;
}

void bakeVenues(const Folders& folders) {
    Studio studio(folders);
    // The engine draws on without a missing asset, which would leave a hole in a picture.
    bool complete = true;
    const Connection watch = logging::lineWritten().connect(
        [&complete](LogLevel level, std::string_view) { complete = complete && level != LogLevel::Error; });

    Pictures textures;
    paintSurfaces(textures);
    for (const VenueStyle& style : kStyles) {
        bakeVenue(folders, studio, style, textures);
    }
    writePictures(folders, textures);

    Pictures photographs{{"Texture/MenuBackdrop", menuBackdrop(studio)}};
    for (const auto& [kind, color] : tournamentCourts()) {
        photographs.emplace_back(fmt::format("Texture/CourtPicture/{}_{}", kind, color),
                                 courtPicture(studio, kVenues[kind], color));
    }
    writePictures(folders, photographs);
    if (!complete) throw std::runtime_error("some of the scenery could not be drawn");
}

}  // namespace
}  // namespace tennis::bake

int main(int argc, char** argv) {
    return tennis::bake::runBaker(argc, argv, tennis::bake::bakeVenues);
}
