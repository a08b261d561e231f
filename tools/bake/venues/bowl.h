#pragma once

#include <vector>

#include "bake/venues/shapes.h"
#include "bake/venues/venue_style.h"
#include "match/physics/tennis_space.h"

// The plan of a stadium: a rectangle with cut corners, and rings further and further out from it.
namespace tennis::bake {

inline constexpr Rect kFloor{TennisSpace::kCentreX - 10.2f, -4.5f, 20.4f, 39};  // x and z, inside the walls
inline constexpr float kWallHeight = 1.3f;
inline constexpr float kBackWallHeight = 1.5f;
inline constexpr float kRibbonHeight = 1.1f;
inline constexpr float kRowDepth = 0.9f;
inline constexpr float kBlockLength = 9;  // from one aisle to the next

// A place in the stands' cross-section.
struct Level {
    float out;  // metres behind the wall
    float height;
};

// One straight stretch of the ring. Left and right are as seen from the court.
class Sector {
public:
    explicit Sector(int index) : index_(index) {}
    static std::vector<Sector> all();
    // The match camera stands over the near end, which therefore has nothing above its lower tier.
    static std::vector<Sector> builtUp();

    int index() const { return index_; }
    bool isBuiltUp() const { return inwards().z > -0.9f; }
    bool isSide() const;

    Vec3 left(Level level) const;
    Vec3 right(Level level) const;
    Vec3 at(Level level, float fraction) const { return glm::mix(left(level), right(level), fraction); }
    float length(float out) const { return glm::distance(left({out, 0}), right({out, 0})); }
    Vec3 rightwards() const { return glm::normalize(right({}) - left({})); }
    Vec3 inwards() const { return glm::cross(kUp, rightwards()); }
    Corners face(Level bottom, Level top) const { return {left(bottom), right(bottom), right(top), left(top)}; }

    float blocksAlong(Vec3 point) const;  // aisles lie at the whole numbers
    float brightness(const VenueLight& light) const;

private:
    int index_;
};

struct Tier {
    Level front;
    int rows;
    float rise;        // of each row
    float backShadow;  // how bright the last row is beside the first

    Level row(float index) const { return {front.out + index * kRowDepth, front.height + index * rise}; }
    Level back() const { return row(static_cast<float>(rows)); }
    float brightness(float rowIndex) const;
};

std::vector<Tier> tiersOf(const VenueStyle& style);

}  // namespace tennis::bake
