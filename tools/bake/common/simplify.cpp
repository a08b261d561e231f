/*
 * Thins a mesh by merging one vertex at a time into a neighbour, cheapest merge first. The
 * constructor gives the vertices their quadrics, which measure how far a merge would stray from
 * the surface, and queues the best collapse found for each. reduceTo takes collapses from the
 * queue, checks that they are safe and carries them out, and the neighbours then plan afresh.
 * Queue entries are never removed early: a revision number in each vertex tells a current entry
 * from a stale one.
 */
#include "bake/common/simplify.h"

#include <queue>
#include <utility>

#include <glm/matrix.hpp>

#include "bake/common/mesh_tools.h"

namespace tennis::bake {
namespace {

using Index = std::uint32_t;
using Triangle = std::array<Index, 3>;
using Quadric = glm::dmat4;  // sums the squared distances to a set of planes

constexpr float kOpenEdgeWeight = 6;
// Long slivers follow a limb well enough at rest, but shade badly and cannot bend.
constexpr double kLengthPenalty = 0.0012;

// For a unit normal, p * Q * p with p = (x, y, z, 1) is the weight times the squared distance from
// the plane. With normal (0, 1, 0) through the origin and weight 2, the point (5, 3, 0) gives 2 *
// 3 * 3 = 18. Quadrics add up, so one matrix stands for many planes.
Quadric planeQuadric(Vec3 point, Vec3 normal, float weight) {
    const glm::dvec4 plane(normal, -glm::dot(normal, point));
    return glm::outerProduct(plane, plane) * static_cast<double>(weight);
}

bool touches(const Triangle& triangle, Index vertex) {
    return triangle[0] == vertex || triangle[1] == vertex || triangle[2] == vertex;
}

class Simplifier {
public:
    Simplifier(const MeshData& mesh, const Field& importance) : mesh_(mesh), nodes_(mesh.vertices.size()) {
        for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
            addTriangle({mesh.indices[first], mesh.indices[first + 1], mesh.indices[first + 2]});
        }
        for (const auto& [from, to] : openEdges(mesh)) {
            addOpenEdge(from, to);
        }
        // Planning reads the quadrics, so it has to wait until all triangles and open edges have
        // been added. Importance can be set in the same loop, as a cost uses that of the vertex
        // which moves and no other.
        for (Index vertex = 0; vertex < nodes_.size(); ++vertex) {
            if (importance) nodes_[vertex].importance = importance(position(vertex));
            plan(vertex);
        }
    }

    // Stops early, above the target, when no queued collapse is left. Since a collapse inside the
    // surface takes two triangles at once, it can also end one below: 101 becomes 99 for a target
    // of 100.
    MeshData reduceTo(int target) {
        while (remaining_ > target && !queue_.empty()) {
            const Collapse next = queue_.top();
            queue_.pop();
            if (next.revision != nodes_[next.from].revision) continue;
            if (isSafe(next.from, next.to)) {
                collapse(next.from, next.to);
            } else {
                // Plans again among safe choices. If there are none, the vertex leaves the queue
                // until a collapse beside it plans it anew.
                plan(next.from, true);
            }
        }
        return result();
    }

private:
    struct Node {
        Quadric quadric{0};
        std::vector<Index> triangles;
        float importance = 1;
        bool onOpenEdge = false;
        int revision = 0;
    };

    struct Collapse {
        double cost;
        Index from;
        Index to;
        int revision;

        // Reversed, because a priority queue puts its largest element on top and the cheapest
        // collapse is wanted there.
        bool operator<(const Collapse& other) const { return cost > other.cost; }
    };

    Vec3 position(Index vertex) const { return mesh_.vertices[vertex].position; }

    // Its length is twice the triangle's area, and its direction follows the winding.
    Vec3 areaNormal(const Triangle& triangle) const {
        return glm::cross(position(triangle[1]) - position(triangle[0]), position(triangle[2]) - position(triangle[0]));
    }

    void addTriangle(const Triangle& triangle) {
        const float area = glm::length(areaNormal(triangle)) / 2;
        for (const Index vertex : triangle) {
            nodes_[vertex].quadric += planeQuadric(position(vertex), mesh_.vertices[vertex].normal, area / 3);
            nodes_[vertex].triangles.push_back(static_cast<Index>(triangles_.size()));
        }
        triangles_.push_back(triangle);
        ++remaining_;
    }

    // Adds a plane that holds the edge and stands upright on the surface, so that leaving the line
    // costs something even where the surface is flat. An edge 0.5 long weighs 0.5 * 0.01 * 6 =
    // 0.03. The tiny offset keeps normalize from dividing by zero when the edge has no length.
    void addOpenEdge(Index from, Index to) {
        const Vec3 edge = position(to) - position(from);
        const Vec3 outwards = glm::normalize(glm::cross(edge, mesh_.vertices[from].normal) + 1e-12f);
        for (const Index vertex : {from, to}) {
            nodes_[vertex].quadric +=
                planeQuadric(position(from), outwards, glm::length(edge) * 0.01f * kOpenEdgeWeight);
            nodes_[vertex].onOpenEdge = true;
        }
    }

    // Lists each neighbour once, though two triangles often share it; isSafe counts on that.
    std::vector<Index> neighbours(Index vertex) const {
        std::vector<Index> found;
        found.reserve(12);
        for (const Index triangle : nodes_[vertex].triangles) {
            for (const Index other : triangles_[triangle]) {
                if (other != vertex && std::ranges::find(found, other) == found.end()) found.push_back(other);
            }
        }
        return found;
    }

    // Judges the planes of `from` at the place of `to`. The length counts to the fourth power,
    // like an area times a squared distance, so an edge twice as long is penalised 16 times as
    // much.
    double cost(Index from, Index to) const {
        const glm::dvec4 point(position(to), 1);
        const Vec3 edge = position(to) - position(from);
        const double squaredLength = glm::dot(edge, edge);
        return (glm::dot(point, nodes_[from].quadric * point) + kLengthPenalty * squaredLength * squaredLength) *
               nodes_[from].importance;
    }

    // Safety is dear to check, so it is taken on trust until a vertex's first choice has been refused.
    void plan(Index from, bool checkSafety = false) {
        Collapse best{.cost = HUGE_VAL, .from = from, .revision = ++nodes_[from].revision};
        for (const Index to : neighbours(from)) {
            const double price = cost(from, to);
            // The price is compared first, so that the dear safety check runs just for a choice
            // that would win.
            if (price >= best.cost || (checkSafety && !isSafe(from, to))) continue;
            best.cost = price;
            best.to = to;
        }
        if (best.cost < HUGE_VAL) queue_.push(best);
    }

    // A collapse must not pull an open edge inwards, pinch the surface or turn a triangle over.
    bool isSafe(Index from, Index to) const {
        int shared = 0;
        for (const Index index : nodes_[from].triangles) {
            Triangle moved = triangles_[index];
            if (touches(moved, to)) {
                ++shared;
                continue;
            }
            std::ranges::replace(moved, from, to);
            const Vec3 before = areaNormal(triangles_[index]);
            const Vec3 after = areaNormal(moved);
            // Refuses to turn a triangle by more than about 75 degrees, whose cosine is 0.25.
            if (glm::dot(before, after) < 0.25f * glm::length(before) * glm::length(after)) return false;
        }
        // An edge with one triangle is itself open, so a vertex on the rim may slide along the rim
        // but not leave it.
        if (nodes_[from].onOpenEdge && shared != 1) return false;
        const auto around = neighbours(to);
        // Each shared triangle accounts for one common neighbour. One more, say three with two
        // shared triangles, would mean a ring that closes into a pinch.
        return shared == std::ranges::count_if(neighbours(from), [&](Index vertex) {
                   return std::ranges::find(around, vertex) != around.end();
               });
    }

    void collapse(Index from, Index to) {
        // Has to be read before the triangle list is emptied below. It includes `to`.
        const auto affected = neighbours(from);
        // Taking the list out first lets the loop erase from the vertices' lists without
        // disturbing what it walks over.
        for (const Index index : std::exchange(nodes_[from].triangles, {})) {
            Triangle& triangle = triangles_[index];
            if (touches(triangle, to)) {
                for (const Index vertex : triangle) {
                    std::erase(nodes_[vertex].triangles, index);
                }
                --remaining_;
            } else {
                std::ranges::replace(triangle, from, to);
                nodes_[to].triangles.push_back(index);
            }
        }
        nodes_[to].quadric += nodes_[from].quadric;
        ++nodes_[from].revision;
        // These are enough. Other vertices next to `to` keep valid prices, since a price depends
        // on their own quadric and on positions that never change, and safety is checked again
        // when an entry is taken. Whoever had planned to merge into `from` is among them, so no
        // current entry names a vertex that is gone.
        for (const Index vertex : affected) {
            plan(vertex);
        }
    }

    MeshData result() const {
        MeshData reduced{.vertices = mesh_.vertices};
        for (Index vertex = 0; vertex < nodes_.size(); ++vertex) {
            for (const Index index : nodes_[vertex].triangles) {
                const Triangle& triangle = triangles_[index];
                // A triangle is listed at all three corners, so it is written at its first one
                // alone.
                if (triangle[0] == vertex)
                    reduced.indices.insert(reduced.indices.end(), triangle.begin(), triangle.end());
            }
        }
        return compacted(reduced);
    }

    const MeshData& mesh_;
    std::vector<Node> nodes_;
    std::vector<Triangle> triangles_;
    std::priority_queue<Collapse> queue_;
    int remaining_ = 0;
};

}  // namespace

MeshData simplify(const MeshData& mesh, int triangles, const Field& importance) {
    return Simplifier(mesh, importance).reduceTo(triangles);
}

}  // namespace tennis::bake
