#pragma once

#include <array>

#include "bake/common/field.h"
#include "content/figures/wardrobe.h"
#include "engine/render/mesh.h"

namespace tennis::bake {

// The near player is drawn at the match level, no taller than a third of the screen and mostly a fifth, where three
// fifths of its triangles keep every outline and fold that shows.
inline constexpr float kMatchLevelShare = 0.6f;

// One piece of a figure at every level of detail.
class Levels {
public:
    Levels() = default;
    explicit Levels(const std::function<MeshData(Detail)>& build);

    // Thins a dense mesh out in proportion to `matchTriangles` at each level, the coarser from the finer; the match
    // level keeps `matchShare` of that, and the levels below it are thinned from the full count.
    static Levels reduce(const MeshData& dense, int matchTriangles, const Field& importance = {},
                         float matchShare = kMatchLevelShare);

    const MeshData& operator[](Detail detail) const { return meshes_[static_cast<std::size_t>(detail)]; }
    Levels& operator+=(const Levels& other);
    Levels map(const std::function<MeshData(MeshData)>& change) const;

private:
    std::array<MeshData, kDetails.size()> meshes_;
};

Levels occluded(const Levels& piece, const Field& solid, float reach);

// How many steps to build along a curve that has `matchSteps` at the match level.
int steps(Detail detail, float matchSteps, int fewest = 1);

}  // namespace tennis::bake
