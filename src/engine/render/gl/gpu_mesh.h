/*
 * Declares a mesh held by the driver, filled when constructed or refilled later.
 */
#pragma once

#include <span>

#include "engine/render/gl/gl_object.h"
#include "engine/render/mesh.h"

namespace tennis::rendering {

class GpuMesh {
public:
    GpuMesh();
    explicit GpuMesh(const MeshData& data);

    void setVertices(std::span<const Vertex> vertices, GLenum usage = GL_STREAM_DRAW);
    void setIndices(std::span<const std::uint32_t> indices, GLenum usage = GL_STREAM_DRAW);
    // Draws as many indices as setIndices last stored, which is none before its first call.
    void draw() const { draw(0, indexCount_); }
    void draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    GlVertexArray layout_;
    GlBuffer vertices_;
    GlBuffer indices_;
    std::size_t indexCount_ = 0;
};

}  // namespace tennis::rendering
