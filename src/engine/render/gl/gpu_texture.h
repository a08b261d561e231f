#pragma once

#include <optional>

#include "engine/render/gl/gl_object.h"
#include "engine/render/image.h"

namespace tennis::rendering {

// A texture in the driver's hands: premultiplied, bottom row first.
class GpuTexture {
public:
    enum class Filter {
        Nearest,
        Linear,      // the full-size picture only
        NearestMip,  // half the cost of trilinear filtering without a GPU
        Trilinear,
    };

    // A cut-out picture's texels are each either clear or opaque, and are held at half the bytes, levels and all.
    explicit GpuTexture(Image image, bool cutOut = false);
    GpuTexture(glm::ivec2 size, GLenum format);

    // Leaves the unit active, with the texture bound on it.
    void bind(int unit, Filter filter, bool repeats = false);
    static void forgetBindings();  // for a new context, whose units hold nothing

    GLuint name() const { return name_; }
    bool isOpaque() const { return opaque_; }
    // What the driver keeps of a picture's pixels and of the smaller levels made so far.
    std::size_t byteCount() const;

private:
    void uploadCutOut(Image image);

    GlTexture name_;
    glm::ivec2 size_;
    bool opaque_ = false;
    int bytesPerTexel_ = 4;
    bool hasMips_ = false;  // made on demand: most of the interface never needs them
    std::optional<std::pair<Filter, bool>> sampling_;
};

// Something to draw into, with depth and stencil, whose picture can then be sampled.
class Surface {
public:
    Surface(glm::ivec2 size, bool multisampled);

    GLuint framebuffer() const { return multisampled_ ? multisampled_->framebuffer : framebuffer_; }
    GLuint resolve();  // finishes the picture, and gives the framebuffer that holds it
    GpuTexture& color() { return color_; }
    GpuTexture& depth() { return *depth_; }  // only without multisampling
    glm::ivec2 size() const { return size_; }

private:
    struct Multisampled {
        GlFramebuffer framebuffer;
        GlRenderbuffer color;
        GlRenderbuffer depth;
    };

    glm::ivec2 size_;
    GpuTexture color_;
    std::optional<GpuTexture> depth_;
    GlFramebuffer framebuffer_;
    std::optional<Multisampled> multisampled_;
};

Image readPixels(GLuint framebuffer, glm::ivec2 size);  // still premultiplied

}  // namespace tennis::rendering
