/*
 * Turns a distance field into triangles by the method of surface nets. The field is first sampled
 * on a grid, then a single sweep gives a vertex to each cell whose corners differ in sign and
 * joins such cells with quads. A quad refers only to its own cell and to cells at lower
 * coordinates, so the sweep must run upwards for their vertices to exist already.
 */
#include "bake/athletes/surface_nets.h"

namespace tennis::bake {
namespace {

using Cell = glm::ivec3;

constexpr int kBlockSize = 4;
constexpr int kNoVertex = -1;

// The bits of the number are x, y and z, so corner 5 is (1, 0, 1) and 1 << axis is one step along
// that axis.
Cell cornerOffset(int corner) {
    return {corner & 1, (corner >> 1) & 1, corner >> 2};
}

template <class Visit>
void forEachCell(Cell size, Visit&& visit) {
    for (int z = 0; z < size.z; ++z) {
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                visit(Cell(x, y, z));
            }
        }
    }
}

class SurfaceNet {
public:
    // The grid starts a cell before the bounds and ends beyond them, rounded up to whole blocks: 9
    // cells across give 12 samples, 10 give 16. The arrays take their length from `size_`, which
    // therefore has to be declared before them.
    SurfaceNet(const Field& field, const Bounds& bounds, float cellSize)
        : field_(field),
          origin_(bounds.min - cellSize),
          cellSize_(cellSize),
          size_((Cell(bounds.size() / cellSize) + 2 + kBlockSize) / kBlockSize * kBlockSize),
          distances_(static_cast<std::size_t>(size_.x) * size_.y * size_.z),
          vertexOfCell_(distances_.size(), kNoVertex) {}

    MeshData build() {
        forEachCell(size_ / kBlockSize, [this](Cell block) { sampleBlock(block * kBlockSize); });
        forEachCell(size_ - 1, [this](Cell cell) {
            if (!isCrossed(cell)) return;
            addVertex(cell);
            for (int axis = 0; axis < 3; ++axis) {
                addQuad(cell, axis);
            }
        });
        return std::move(mesh_);
    }

private:
    std::size_t index(Cell cell) const { return (cell.z * size_.y + cell.y) * size_.x + cell.x; }
    Vec3 place(Vec3 cell) const { return origin_ + cell * cellSize_; }
    bool isInside(Cell cell) const { return distances_[index(cell)] < 0; }

    // Most blocks lie far from the surface, where one sample does for all of their corners.
    void sampleBlock(Cell first) {
        // The block's corners are about 2.6 cells from its middle, so in a true distance field a
        // middle more than 5 cells from the surface settles the sign of all 64 samples.
        const float middle = field_(place(Vec3(first) + (kBlockSize - 1) / 2.f));
        const bool far = std::abs(middle) > 5 * cellSize_;
        forEachCell(Cell(kBlockSize), [&](Cell offset) {
            distances_[index(first + offset)] = far ? middle : field_(place(first + offset));
        });
    }

    bool isCrossed(Cell cell) const {
        for (int corner = 1; corner < 8; ++corner) {
            if (isInside(cell + cornerOffset(corner)) != isInside(cell)) return true;
        }
        return false;
    }

    Vec3 meanCrossing(Cell cell) const {
        Vec3 sum(0);
        float count = 0;
        for (int corner = 0; corner < 8; ++corner) {
            for (const int bit : {1, 2, 4}) {
                const Cell from = cell + cornerOffset(corner);
                const Cell to = cell + cornerOffset(corner | bit);
                // From an end whose bit is already set, both corners are the same and the edge is
                // skipped, so it counts once. Differing signs also keep the division below from
                // being by zero.
                if (isInside(from) == isInside(to)) continue;
                const float near = distances_[index(from)];
                sum += glm::mix(Vec3(from), Vec3(to), near / (near - distances_[index(to)]));
                ++count;
            }
        }
        return sum / count;
    }

    void addVertex(Cell cell) {
        const Vec3 guess = place(meanCrossing(cell));
        const Vec3 slope = gradient(field_, guess, cellSize_ * 0.4f);
        // One Newton step from the guess to the surface, held to half a cell on each axis so that
        // a poor slope cannot throw the vertex far away.
        const Vec3 error = slope * field_(guess) / (glm::dot(slope, slope) + 1e-4f);
        vertexOfCell_[index(cell)] = static_cast<int>(mesh_.vertices.size());
        mesh_.vertices.push_back({.position = guess - glm::clamp(error, -cellSize_ / 2, cellSize_ / 2),
                                  .normal = glm::normalize(slope + 1e-7f)});
    }

    // Joins the four cells around the edge that leaves this cell's first corner along `axis`.
    void addQuad(Cell cell, int axis) {
        if (isInside(cell) == isInside(cell + cornerOffset(1 << axis))) return;
        Cell across = cornerOffset(1 << (axis + 1) % 3);
        Cell up = cornerOffset(1 << (axis + 2) % 3);
        // Swapping the two directions reverses the winding, so that the quad faces out of the
        // solid whichever end of the edge is inside.
        if (!isInside(cell)) std::swap(across, up);
        if (const Cell lowest = cell - across - up; std::min({lowest.x, lowest.y, lowest.z}) < 0) return;

        const std::array ring{cell, cell - across, cell - across - up, cell - up};
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            mesh_.indices.push_back(vertexOfCell_[index(ring[corner])]);
        }
    }

    const Field& field_;
    Vec3 origin_;
    float cellSize_;
    Cell size_;
    std::vector<float> distances_;
    std::vector<int> vertexOfCell_;
    MeshData mesh_;
};

}  // namespace

MeshData meshField(const Field& field, const Bounds& bounds, float cellSize) {
    return SurfaceNet(field, bounds, cellSize).build();
}

}  // namespace tennis::bake
