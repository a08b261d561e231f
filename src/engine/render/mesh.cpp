/*
 * Moves geometry between baked files and memory, and keeps what drawing needs to know about it.
 * loadMesh goes through a cache to openMesh, readMesh and parseMesh; writeMesh produces the layout
 * that parseMesh accepts, so the two must change together. A Mesh works out its index count and
 * bounds at construction, and these outlive the arrays: releaseData may drop the arrays of an
 * unskinned mesh from a file, and data() then reads them again.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include <glm/matrix.hpp>

#include "engine/base/asset_cache.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/render/bounds.h"

namespace tennis {
namespace {

// A mesh file is this header and then the three arrays as they lie in memory: it is baked by the build that reads it.
struct FileHeader {
    std::array<char, 4> signature{'M', 'E', 'S', 'H'};
    std::uint32_t vertexCount = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t skinCount = 0;
};

template <class T>
void put(std::string& bytes, const std::vector<T>& values) {
    bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

template <class T>
bool take(std::string_view& bytes, std::size_t count, std::vector<T>& values) {
    // Dividing the bytes left, rather than multiplying the count, keeps a huge count from
    // overflowing. With 100 bytes left and 32-byte elements, 3 fit; a count of 4 fails and changes
    // neither argument.
    if (bytes.size() / sizeof(T) < count) return false;
    values.resize(count);
    if (count > 0) std::memcpy(static_cast<void*>(values.data()), bytes.data(), count * sizeof(T));
    bytes.remove_prefix(count * sizeof(T));
    return true;
}

bool isConsistent(const MeshData& data) {
    return data.indices.size() % 3 == 0 && (data.skin.empty() || data.skin.size() == data.vertices.size()) &&
           std::ranges::all_of(data.indices, [&data](std::uint32_t index) { return index < data.vertices.size(); });
}

std::optional<MeshData> parseMesh(std::string_view bytes) {
    std::vector<FileHeader> header;
    MeshData data;
    // The order matters: && stops at the first failure, so the counts are read only once the
    // header has been taken. Bytes left over at the end also make the file damaged.
    const bool complete = take(bytes, 1, header) && header[0].signature == FileHeader{}.signature &&
                          take(bytes, header[0].vertexCount, data.vertices) &&
                          take(bytes, header[0].indexCount, data.indices) &&
                          take(bytes, header[0].skinCount, data.skin) && bytes.empty();
    if (!complete || !isConsistent(data)) return std::nullopt;
    return data;
}

std::optional<MeshData> readMesh(std::string_view path) {
    const auto bytes = files::read(files::assetFolder() / fmt::format("{}.mesh", path));
    return bytes ? parseMesh(*bytes) : std::nullopt;
}

MeshPtr openMesh(std::string_view path) {
    if (auto data = readMesh(path)) return Mesh::fromFile(std::string(path), std::move(*data));
    logError("The mesh \"{}\" is missing or damaged", path);
    return nullptr;
}

// Boxes in the mesh's own space, for bone indices up to the highest that carries weight. If only
// bones 0 and 3 do, there are four boxes, and 1 and 2 stay at kNoBounds.
std::vector<Bounds> boundsPerBone(const MeshData& data) {
    std::vector<Bounds> bounds;
    for (std::size_t vertex = 0; vertex < data.skin.size(); ++vertex) {
        for (int slot = 0; slot < 4; ++slot) {
            if (data.skin[vertex].weights[slot] == 0) continue;
            const std::size_t bone = data.skin[vertex].bones[slot];
            if (bone >= bounds.size()) bounds.resize(bone + 1, kNoBounds);
            bounds[bone] = unite(bounds[bone], data.vertices[vertex].position);
        }
    }
    return bounds;
}

}  // namespace

void MeshData::append(const MeshData& other) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) {
        // Appended to 4 vertices, the other mesh's index 2 becomes 6.
        indices.push_back(first + index);
    }
    if (skin.empty() && other.skin.empty()) return;
    // Whichever side has no weights follows the first bone.
    skin.resize(first);
    skin.insert(skin.end(), other.skin.begin(), other.skin.end());
    // Adds entries only if the other mesh had no weights, so that skin matches the vertices again.
    skin.resize(vertices.size());
}

void MeshData::transform(const Mat4& matrix) {
    // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x by 2
    // turns (1, 1, 0) into (0.5, 1, 0) before normalizing.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = transformPoint(matrix, vertex.position);
        const Vec3 normal = normalMatrix * vertex.normal;
        // A zero vector cannot be normalized, so the old normal stays.
        if (glm::length(normal) > 0) vertex.normal = glm::normalize(normal);
    }
    if (glm::determinant(matrix) >= 0) return;
    // A mirror image would otherwise be inside out.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::swap(indices[i + 1], indices[i + 2]);
    }
}

Bounds MeshData::bounds() const {
    Bounds all = vertices.empty() ? Bounds{} : kNoBounds;
    for (const Vertex& vertex : vertices) {
        all = unite(all, vertex.position);
    }
    return all;
}

Mesh::Mesh(std::string name, MeshData data)
    : name_(std::move(name)),
      indexCount_(data.indices.size()),
      skinned_(!data.skin.empty()),
      bounds_(data.bounds()),
      boneBounds_(boundsPerBone(data)) {
    // Moved only here: data_ is declared before the members computed from the argument, so moving
    // it in the initializer list would empty the argument before they read it.
    data_ = std::move(data);
}

std::shared_ptr<Mesh> Mesh::fromFile(std::string path, MeshData data) {
    auto mesh = std::make_shared<Mesh>(std::move(path), std::move(data));
    mesh->fromFile_ = true;
    return mesh;
}

// If reading again fails, an empty MeshData is stored, so the reference is still valid and the
// next call does not retry. releaseData can end references handed out earlier.
const MeshData& Mesh::data() const {
    if (!data_) data_ = readMesh(name_);
    if (!data_) {
        logError("The mesh \"{}\" cannot be read again", name_);
        data_.emplace();
    }
    return *data_;
}

void Mesh::releaseData() const {
    if (fromFile_ && !skinned_) data_.reset();
}

Bounds Mesh::skinnedBounds(std::span<const Mat4> bones) const {
    Bounds all = kNoBounds;
    for (std::size_t bone = 0; bone < std::min(bones.size(), boneBounds_.size()); ++bone) {
        all = unite(all, transformBounds(bones[bone], boneBounds_[bone]));
    }
    return all;
}

MeshPtr loadMesh(std::string_view path) {
    static AssetCache<const Mesh> cache;
    return cache.get(path, [path] { return openMesh(path); });
}

void writeMesh(const MeshData& data, const std::filesystem::path& file) {
    const FileHeader header{.vertexCount = static_cast<std::uint32_t>(data.vertices.size()),
                            .indexCount = static_cast<std::uint32_t>(data.indices.size()),
                            .skinCount = static_cast<std::uint32_t>(data.skin.size())};
    std::string bytes;
    put(bytes, std::vector{header});
    put(bytes, data.vertices);
    put(bytes, data.indices);
    put(bytes, data.skin);
    files::replace(file, bytes);
}

MeshPtr unitQuad() {
    const auto corner = [](float u, float v) {
        return Vertex{.position = {u - 0.5f, v - 0.5f, 0}, .normal = {0, 0, -1}, .uv = {u, v, 0, 0}};
    };
    // Corner 0 lies at (-0.5, -0.5) with uv (0, 0), corner 3 at (0.5, 0.5) with uv (1, 1). The
    // triangles share the edge between corners 1 and 2.
    static const MeshPtr quad = std::make_shared<Mesh>(
        "Quad",
        MeshData{.vertices = {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)}, .indices = {0, 2, 1, 2, 3, 1}});
    return quad;
}

}  // namespace tennis
