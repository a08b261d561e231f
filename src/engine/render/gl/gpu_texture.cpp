#include "engine/render/gl/gpu_texture.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tennis::rendering {
namespace {

constexpr int kSamples = 4;
// Nothing samples from this unit, so making a texture never disturbs a draw that is being set up.
constexpr int kSpareUnit = 7;

// What each unit holds, so that a draw that samples the same picture as the one before it leaves the driver alone:
// binding the same name again costs it as much as binding another.
constexpr int kNoUnit = -1;
int activeUnit = kNoUnit;
std::array<GLuint, kSpareUnit + 1> boundNames{};

void bindOn(int unit, GLuint name) {
    if (std::exchange(activeUnit, unit) != unit) glActiveTexture(GL_TEXTURE0 + unit);
    if (std::exchange(boundNames[unit], name) != name) glBindTexture(GL_TEXTURE_2D, name);
}

void flipRows(Image& image) {
    const std::ptrdiff_t stride = image.width * 4;
    for (int row = 0; row < image.height / 2; ++row) {
        const auto top = image.bytes.begin() + row * stride;
        std::swap_ranges(top, top + stride, image.bytes.end() - (row + 1) * stride);
    }
}

// Answers whether the picture is opaque.
bool premultiply(Image& image) {
    bool opaque = true;
    for (std::size_t i = 0; i < image.bytes.size(); i += 4) {
        std::uint8_t* pixel = &image.bytes[i];
        if (pixel[3] == 255) continue;
        opaque = false;
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
    return opaque;
}

// Each texel clear or opaque, opaque where at least half covered.
void cutOut(Image& image) {
    for (std::size_t i = 3; i < image.bytes.size(); i += 4) {
        image.bytes[i] = image.bytes[i] >= 128 ? 255 : 0;
    }
}

// The next smaller level of a cut-out picture: a texel is opaque where at least half of the square under it is, and
// takes the mean colour of the opaque texels, so that no edge is darkened by the clear ones beside it.
Image nextLevel(const Image& level) {
    Image next(std::max(level.width / 2, 1), std::max(level.height / 2, 1));
    for (int y = 0; y < next.height; ++y) {
        for (int x = 0; x < next.width; ++x) {
            Color sum(0);
            int texels = 0;
            for (int sy = 2 * y; sy < std::min(2 * y + 2, level.height); ++sy) {
                for (int sx = 2 * x; sx < std::min(2 * x + 2, level.width); ++sx, ++texels) {
                    const Color texel = level.pixel(sx, sy);
                    sum += Color(Vec3(texel) * texel.a, texel.a);
                }
            }
            if (2 * sum.a >= static_cast<float>(texels)) next.setPixel(x, y, Color(Vec3(sum) / sum.a, 1));
        }
    }
    return next;
}

int levelCount(glm::ivec2 size) {
    return std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
}

void attachSamples(GLuint renderbuffer, GLenum attachment, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

void deleteTextures(GLsizei count, const GLuint* names) {
    for (GLuint& bound : boundNames) {
        if (std::find(names, names + count, bound) != names + count) bound = 0;
    }
    glDeleteTextures(count, names);
}

void GpuTexture::forgetBindings() {
    activeUnit = kNoUnit;
    boundNames.fill(0);
}

GpuTexture::GpuTexture(Image image, bool cutOut) : size_(image.width, image.height) {
    bindOn(kSpareUnit, name_);
    if (cutOut) {
        uploadCutOut(std::move(image));
        return;
    }
    opaque_ = premultiply(image);
    flipRows(image);
    // Saying that there is one level keeps the driver from reserving room for more.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.bytes.data());
}

// The driver's own smaller levels would blend clear texels into opaque ones and round the result to one or the other,
// leaving dark or faintly glowing edges, so the levels are made here.
void GpuTexture::uploadCutOut(Image image) {
    cutOut(image);
    bytesPerTexel_ = 2;
    hasMips_ = true;
    const int levels = levelCount(size_);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGB5_A1, size_.x, size_.y);
    for (int level = 0; level < levels; ++level) {
        Image next = level + 1 < levels ? nextLevel(image) : Image();
        const bool opaque = premultiply(image);
        if (level == 0) opaque_ = opaque;
        flipRows(image);
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.bytes.data());
        image = std::move(next);
    }
}

GpuTexture::GpuTexture(glm::ivec2 size, GLenum format) : size_(size) {
    bindOn(kSpareUnit, name_);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
}

std::size_t GpuTexture::byteCount() const {
    std::size_t texels = 0;
    for (glm::ivec2 level = size_;; level = glm::max(level / 2, 1)) {
        texels += static_cast<std::size_t>(level.x) * level.y;
        if (!hasMips_ || level == glm::ivec2(1)) return texels * bytesPerTexel_;
    }
}

void GpuTexture::bind(int unit, Filter filter, bool repeats) {
    bindOn(unit, name_);
    if (filter >= Filter::NearestMip && !std::exchange(hasMips_, true)) glGenerateMipmap(GL_TEXTURE_2D);
    if (sampling_ == std::pair(filter, repeats)) return;
    sampling_ = {filter, repeats};

    constexpr std::array kMinifiers{GL_NEAREST, GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, kMinifiers[static_cast<std::size_t>(filter)]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

Surface::Surface(glm::ivec2 size, bool multisampled) : size_(size), color_(size, GL_RGBA8) {
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.name(), 0);
    glClearBufferfv(GL_COLOR, 0, std::array<GLfloat, 4>{}.data());
    if (multisampled) {
        multisampled_.emplace();
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled_->framebuffer);
        attachSamples(multisampled_->color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
        attachSamples(multisampled_->depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size);
    } else {
        depth_.emplace(size, GL_DEPTH24_STENCIL8);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_->name(), 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

GLuint Surface::resolve() {
    if (multisampled_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
        glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return framebuffer_;
}

Image readPixels(GLuint framebuffer, glm::ivec2 size) {
    Image image(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    flipRows(image);
    return image;
}

}  // namespace tennis::rendering
