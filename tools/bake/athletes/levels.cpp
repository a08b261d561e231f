/*
 * Makes a piece's mesh for every level of detail, either by building each one or by thinning a
 * dense one. A Detail serves as the index throughout, so kDetails, the triangle shares and the
 * meshes must keep the same order, coarsest first.
 */
#include "bake/athletes/levels.h"

#include <ranges>
#include <utility>

#include "bake/common/mesh_tools.h"
#include "bake/common/simplify.h"

namespace tennis::bake {
namespace {

constexpr std::array kTriangleShares{0.11f, 0.2f, 1.f, 2.1f, 4.6f};  // by Detail, beside the match level

float triangleShare(Detail detail) {
    return kTriangleShares[static_cast<std::size_t>(detail)];
}

}  // namespace

Levels::Levels(const std::function<MeshData(Detail)>& build) {
    std::ranges::transform(kDetails, meshes_.begin(), build);
}

Levels Levels::reduce(const MeshData& dense, int matchTriangles, const Field& importance, float matchShare) {
    Levels levels;
    const MeshData* finer = &dense;
    MeshData fullMatch;
    for (const Detail detail : kDetails | std::views::reverse) {
        MeshData& mesh = levels.meshes_[static_cast<std::size_t>(detail)];
        mesh = simplify(*finer, static_cast<int>(matchTriangles * triangleShare(detail)), importance);
        finer = &mesh;
        if (detail != Detail::Match) continue;
        // The argument is thinned before the exchange, so fullMatch gets the full count. With 1150
        // triangles and a share of 0.5 the match level keeps 575, while the next level is thinned
        // from 1150 to 230.
        fullMatch = std::exchange(mesh, simplify(mesh, static_cast<int>(matchTriangles * matchShare), importance));
        finer = &fullMatch;
    }
    return levels;
}

Levels& Levels::operator+=(const Levels& other) {
    for (std::size_t level = 0; level < meshes_.size(); ++level) {
        meshes_[level].append(other.meshes_[level]);
    }
    return *this;
}

Levels Levels::map(const std::function<MeshData(MeshData)>& change) const {
    return Levels([&](Detail detail) { return change((*this)[detail]); });
}

Levels occluded(const Levels& piece, const Field& solid, float reach) {
    return piece.map([&](MeshData mesh) {
        occlude(mesh, solid, reach);
        return mesh;
    });
}

// Triangles grow with the steps in both directions, hence the root: 18 steps become 39 at a share
// of 4.6.
int steps(Detail detail, float matchSteps, int fewest) {
    return std::max(fewest, static_cast<int>(std::lround(matchSteps * std::sqrt(triangleShare(detail)))));
}

}  // namespace tennis::bake
