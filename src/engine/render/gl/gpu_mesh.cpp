/*
 * Keeps vertices and indices in driver buffers and draws them as triangles. The constructor
 * records the attribute layout once, and later uploads replace only the buffers' contents.
 */
#include "engine/render/gl/gpu_mesh.h"

namespace tennis::rendering {
namespace {

void describeAttribute(GLuint location, int floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // The attribute remembers the array buffer bound at this moment, so the vertices must be bound
    // beforehand.
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

GpuMesh::GpuMesh() {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    describeAttribute(0, 3, offsetof(Vertex, position));
    describeAttribute(1, 3, offsetof(Vertex, normal));
    describeAttribute(2, 4, offsetof(Vertex, uv));
    describeAttribute(3, 4, offsetof(Vertex, color));
}

GpuMesh::GpuMesh(const MeshData& data) : GpuMesh() {
    setVertices(data.vertices, GL_STATIC_DRAW);
    setIndices(data.indices, GL_STATIC_DRAW);
}

void GpuMesh::setVertices(std::span<const Vertex> vertices, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
}

void GpuMesh::setIndices(std::span<const std::uint32_t> indices, GLenum usage) {
    // The index buffer's binding belongs to the vertex array; without this line the upload would
    // land in whichever mesh was bound last.
    glBindVertexArray(layout_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    indexCount_ = indices.size();
}

void GpuMesh::draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(layout_);
    // The driver wants the start in bytes: a first index of 6 becomes 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

}  // namespace tennis::rendering
