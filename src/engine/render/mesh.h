#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace tennis {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec4 uv{0};      // x and y address the texture; z and w are the shader's own
    Color color{1};  // the lit shader reads alpha as baked occlusion
};

struct SkinWeights {
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

// Triangles whose front faces wind clockwise.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SkinWeights> skin;  // empty, or one per vertex

    void append(const MeshData& other);
    void transform(const Mat4& matrix);
    Bounds bounds() const;
};

// Geometry that no longer changes. It is uploaded when first drawn.
class Mesh {
public:
    Mesh(std::string name, MeshData data);
    static std::shared_ptr<Mesh> fromFile(std::string path, MeshData data);

    const std::string& name() const { return name_; }
    const MeshData& data() const;  // read from its file again if it was let go
    bool isEmpty() const { return indexCount_ == 0; }
    bool isSkinned() const { return skinned_; }
    const Bounds& bounds() const { return bounds_; }
    // Once the driver holds a copy, a mesh that the renderer never reads again can let its own go. Only one read from
    // a file, which can be read again, does.
    void releaseData() const;
    // What surrounds the mesh once each bone's vertices have been moved by its matrix.
    Bounds skinnedBounds(std::span<const Mat4> bones) const;
    std::size_t boneCount() const { return boneBounds_.size(); }

private:
    std::string name_;
    bool fromFile_ = false;
    mutable std::optional<MeshData> data_;
    std::size_t indexCount_;
    bool skinned_;
    Bounds bounds_;
    std::vector<Bounds> boneBounds_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

// The baked file "<path>.mesh". Logs an error and gives null when it is missing or damaged.
MeshPtr loadMesh(std::string_view path);
void writeMesh(const MeshData& data, const std::filesystem::path& file);

MeshPtr unitQuad();  // 1 by 1 about the origin in the xy plane, seen from -z

}  // namespace tennis
