#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/camera.h"

namespace tennis {

enum class CourtSurface { Hard, Grass, Clay };

// Linear colours, as in Lighting.
struct VenueLight {
    Vec3 towardsSun;
    Vec3 sun;
    Vec3 sky;
    Vec3 ground;
    Color shadow;

    void applyTo(Lighting& lighting) const;
};

// What the game and the baker must agree on about a stadium. The rest of its look is the baker's own.
struct Venue {
    std::string_view name;
    CourtSurface surface;
    int tierCount;
    VenueLight light;

    std::string assetPath(std::string_view piece) const;
    std::string crowdPath(int tier, int sector) const;
    // A hard court takes its tournament's colours, from 0 to 4; the others have but one.
    std::string_view infieldTexture(int color) const;
    std::string_view outfieldTexture(int color) const;
};

// By court kind: a harbour at noon, a lawn club, a clay court late in the afternoon, and a city at night.
inline constexpr std::array<Venue, 4> kVenues{{
    {"Harbour",
     CourtSurface::Hard,
     2,
     {{0.42f, 0.74f, 0.52f}, {0.80f, 0.72f, 0.60f}, {0.40f, 0.46f, 0.58f}, {0.27f, 0.27f, 0.29f}, rgb(0x050a20, 0.4f)}},
    {"Meadow",
     CourtSurface::Grass,
     1,
     {{0.5f, 0.78f, 0.38f}, {0.72f, 0.68f, 0.58f}, {0.46f, 0.50f, 0.56f}, {0.26f, 0.31f, 0.22f}, rgb(0x041410, 0.36f)}},
    {"Terrace",
     CourtSurface::Clay,
     1,
     {{0.66f, 0.52f, 0.54f},
      {0.98f, 0.76f, 0.52f},
      {0.38f, 0.41f, 0.54f},
      {0.36f, 0.25f, 0.20f},
      rgb(0x200a1c, 0.38f)}},
    {"Metro",
     CourtSurface::Hard,
     2,
     {{0.34f, 0.86f, 0.38f},
      {0.84f, 0.84f, 0.86f},
      {0.36f, 0.39f, 0.52f},
      {0.22f, 0.24f, 0.33f},
      rgb(0x030514, 0.34f)}},
}};

// The crowd is cut into sectors so that those out of view cost nothing.
inline constexpr int kCrowdSectorCount = 12;

// Its pictures stand in columns, one for each person, and in rows that turn from the front towards the right.
inline constexpr int kCrowdAtlasColumns = 12;
inline constexpr int kCrowdAtlasRows = 8;
inline constexpr int kCrowdFacingCount = 4;
inline constexpr float kCrowdFacingStep = 34;  // degrees
// Most people are far narrower than their cell, so each card is cut to its picture: the piece "CrowdOutline" has a
// pixel for each cell, with the left edge of what the cell shows in red and the right in green, as parts of its width.
inline constexpr std::string_view kCrowdOutline = "CrowdOutline";

// Furniture and people beside the court. Each is smoothed on its own, in a patch that hugs it: a group of them spread
// over the screen would make one large patch of mostly empty pixels.
inline constexpr std::array<std::string_view, 10> kCourtsideProps{"UmpirePost", "UmpireChair", "NearBench", "FarBench",
                                                                  "Cooler",     "KidsPost",    "NetKid",    "TvCamera",
                                                                  "LeftKid",    "RightKid"};

// The advert boards on the far wall, either side of the plain stretch behind the opponent.
inline constexpr Vec2 kBoardSize{3.84f, 1.2f};
inline constexpr std::array<Vec3, 2> kBoardCentres{{{7.07f, 0.72f, -4.34f}, {-5.93f, 0.72f, -4.34f}}};

}  // namespace tennis
