/*
 * Holds the looks of the four venues as compile-time data: a title, a roof, a row count, colours
 * and optional flowers. A style refers to its entry of kVenues through one of the named aliases,
 * and the table keeps their order, so kStyles[i].venue is kVenues[i].
 */
#pragma once

#include <array>
#include <string_view>

#include "content/scenery/venue.h"

namespace tennis::bake {

// The aliases go by position, so reordering kVenues would pair these styles with other venues
// without any compile error.
inline constexpr const Venue& kHarbour = kVenues[0];
inline constexpr const Venue& kMeadow = kVenues[1];
inline constexpr const Venue& kTerrace = kVenues[2];
inline constexpr const Venue& kMetro = kVenues[3];

enum class RoofKind { Sails, Eaves, Open, Floodlit };

struct VenueStyle {
    // Being a reference, this has to be given when a style is built, and it keeps a style from
    // being assigned over.
    const Venue& venue;
    std::string_view title;  // of the event
    RoofKind roof;
    int lowerRows;
    Color wall;
    Color lettering;
    Color accent;
    Color wallCap;
    Color seats;
    Color masonry;
    Color frames;  // the umpire's chair and the benches
    Color kidsShirt;
    Color crowdLight;
    bool sponsorsInColor;
    std::array<Color, 2> flowers{};  // along the top of the wall; clear for none

    // The first colour's alpha alone decides, so a single colour of flowers belongs in the first
    // entry; in the second it would go unnoticed.
    bool hasFlowers() const { return flowers[0].a > 0; }
};

// Designated initialisers have to follow the order of the fields, so moving a field in the struct
// means moving it in these entries too.
inline constexpr std::array<VenueStyle, 4> kStyles{{
    {.venue = kHarbour,
     .title = "HARBOUR OPEN",
     .roof = RoofKind::Sails,
     .lowerRows = 10,
     .wall = rgb(0x12306c),
     .lettering = rgb(0xf2f6ff),
     .accent = rgb(0x38b8f0),
     .wallCap = rgb(0xe4ebf5),
     .seats = rgb(0x2f6cc8),
     .masonry = rgb(0xdfe6f0),
     .frames = rgb(0xf2f4f8),
     .kidsShirt = rgb(0xffcf3c),
     .crowdLight = rgb(0xf4f6ff),
     .sponsorsInColor = true},
    {.venue = kMeadow,
     .title = "MEADOW LAWN CLUB",
     .roof = RoofKind::Eaves,
     .lowerRows = 14,
     .wall = rgb(0x123c2a),
     .lettering = rgb(0xe6dfbc),
     .accent = rgb(0xd8b85c),
     .wallCap = rgb(0x2c6244),
     .seats = rgb(0x226044),
     .masonry = rgb(0xe8e2cc),
     .frames = rgb(0xb8844c),
     .kidsShirt = rgb(0xb8d0f4),
     .crowdLight = rgb(0xf8f8f0),
     .sponsorsInColor = false,
     .flowers = {rgb(0xf4a8c8), rgb(0xfaf6ff)}},
    {.venue = kTerrace,
     .title = "TERRAZZA CLASSIC",
     .roof = RoofKind::Open,
     .lowerRows = 13,
     .wall = rgb(0x10484c),
     .lettering = rgb(0xfff3dc),
     .accent = rgb(0xffa850),
     .wallCap = rgb(0xf4e2c4),
     .seats = rgb(0xe0c8a0),
     .masonry = rgb(0xf2dcb8),
     .frames = rgb(0xf8f0e0),
     .kidsShirt = rgb(0xfff2dc),
     .crowdLight = rgb(0xffeeda),
     .sponsorsInColor = false,
     .flowers = {rgb(0xf03838), rgb(0xff7860)}},
    {.venue = kMetro,
     .title = "METRO NIGHTS",
     .roof = RoofKind::Floodlit,
     .lowerRows = 10,
     .wall = rgb(0x0c1030),
     .lettering = rgb(0xffffff),
     .accent = rgb(0xff4ca0),
     .wallCap = rgb(0x48d8ff),
     .seats = rgb(0x3c3490),
     .masonry = rgb(0x4c5478),
     .frames = rgb(0xc8d0e0),
     .kidsShirt = rgb(0xff5c98),
     .crowdLight = rgb(0x9098cc),
     .sponsorsInColor = true},
}};

}  // namespace tennis::bake
