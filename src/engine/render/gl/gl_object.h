/*
 * Ties an OpenGL name to an object's lifetime: construction generates it and destruction deletes
 * it. Objects can be moved but not copied, so a name has one owner.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace tennis::rendering {

// Owns one OpenGL name. It must go before its context does.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &name_); }
    // The source keeps 0, a name that OpenGL's delete calls ignore.
    GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        // The name held until now passes to the other object, whose destructor deletes it.
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlObject() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
void deleteTextures(GLsizei count, const GLuint* names);  // and forgets where they were bound
using GlTexture = GlObject<glGenTextures, deleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

inline void setCapability(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace tennis::rendering
