#include "engine/render/gl/device.h"

#include <algorithm>
#include <utility>

#include <malloc.h>

#include "engine/base/log.h"

namespace tennis::rendering {
namespace {

bool hasSoftwareDriver() {
    constexpr std::array kSoftwareDrivers{"llvmpipe", "softpipe", "SwiftShader"};
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(kSoftwareDrivers,
                               [driver](const char* name) { return driver.find(name) != std::string_view::npos; });
}

// A software driver keeps its textures on our heap, where they would leave holes that are never given back.
void keepLargeBlocksOffTheHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);  // or it shrinks and grows again with every frame
#endif
}

}  // namespace

Device::Device() : software_(hasSoftwareDriver()) {
    if (software_) keepLargeBlocksOffTheHeap();
    GpuTexture::forgetBindings();
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void Device::expect(const std::vector<TexturePtr>& textures) {
    std::vector<TexturePtr> missing;
    for (const TexturePtr& texture : textures) {
        const bool isNew = texture && !texture->isRenderTarget() && !textures_.has(texture);
        if (isNew && std::ranges::count(missing, texture) == 0) missing.push_back(texture);
    }
    // A single one is needed at once, and a worker would only keep the drawing thread waiting.
    if (missing.size() > 1) decoder_.queue(missing);
}

void Device::passOver(const TexturePtr& texture) {
    if (texture) decoder_.forget(texture);
}

void Device::forgetUntakenPictures() {
    decoder_.forgetUntaken();
}

Image Device::pixelsOf(const TexturePtr& texture) {
    std::optional<Image> image = decoder_.take(texture);
    if (image) return std::move(*image);
    logError("The texture \"{}\" is damaged", texture->name());
    return {1, 1};
}

GpuTexture& Device::texture(const TexturePtr& texture) {
    if (texture->isRenderTarget()) return surface(texture).color();
    return textures_.get(texture, [&] { return std::make_unique<GpuTexture>(pixelsOf(texture), texture->cutOut); });
}

void Device::bind(const TexturePtr& picture, int unit, GpuTexture::Filter filter, bool tiled) {
    if (!picture) return texture(whiteTexture()).bind(unit, GpuTexture::Filter::Nearest);
    const auto withoutMips = software_ && picture->smooth ? GpuTexture::Filter::Nearest : GpuTexture::Filter::Linear;
    texture(picture).bind(unit, picture->mipmapped ? filter : withoutMips, tiled);
}

Surface& Device::surface(const TexturePtr& target) {
    return surfaces_.get(
        target, [&] { return std::make_unique<Surface>(glm::ivec2(target->width(), target->height()), !software_); });
}

GpuMesh& Device::mesh(const MeshPtr& mesh) {
    return meshes_.get(mesh, [&] {
        auto copy = std::make_unique<GpuMesh>(mesh->data());
        mesh->releaseData();
        return copy;
    });
}

Program& Device::program(const ShaderPtr& shader) {
    return *programs_.get(shader, [&] {
        std::weak_ptr<Program>& compiled = programsBySource_[{shader->vertexSource, shader->fragmentSource}];
        std::shared_ptr<Program> program = compiled.lock();
        if (!program) {
            compilerInUse_ = true;
            program = std::make_shared<Program>(*shader);
            compiled = program;
        }
        return std::make_unique<std::shared_ptr<Program>>(std::move(program));
    });
}

void Device::dropUnusedCopies() {
    decoder_.forgetUntaken();
    // The driver's compiler holds several megabytes of built-in functions. A scene makes its programs in its first
    // frames, so they are given back in the frame after, and parsed again only for the next scene.
    if (std::exchange(compilerInUse_, false)) glReleaseShaderCompiler();
    textures_.sweep();
    surfaces_.sweep();
    meshes_.sweep();
    programs_.sweep();
    std::erase_if(programsBySource_, [](const auto& entry) { return entry.second.expired(); });
}

std::size_t Device::pictureBytes(std::string_view pathPrefix) const {
    std::size_t bytes = 0;
    textures_.forEachInUse([&](const Texture& picture, const GpuTexture& copy) {
        if (picture.name().starts_with(pathPrefix)) bytes += copy.byteCount();
    });
    return bytes;
}

}  // namespace tennis::rendering
