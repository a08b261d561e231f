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

Image wholeOrBlank(const Texture& texture, std::optional<Image> image) {
    if (image) return std::move(*image);
    logError("The texture \"{}\" is damaged", texture.name());
    return {1, 1};
}

// Each upload is a copy of the whole picture into the driver, which without a GPU also makes its smaller levels then. A
// frame that does not wait makes at least one, and more while they fit in this, as the small plates of a panel do.
constexpr std::ptrdiff_t kMostUploadBytesPerFrame = 4 << 20;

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

void Device::beginFrame(Wait wait) {
    wait_ = wait;
    uploadBytesLeft_ = kMostUploadBytesPerFrame;
    // What was left over from other frames is not what this one will take in its order.
    if (wait_ != Wait::Never) decoder_.forgetUntaken();
}

void Device::endFrame() {
    while (uploadBytesLeft_ > 0) {
        std::optional<PictureDecoder::Decoded> decoded = decoder_.takeAnyDecoded();
        if (!decoded) return;
        // The decoder holds the only other share of one that has gone from the scene meanwhile.
        if (decoded->texture.use_count() > 1 && !textures_.has(decoded->texture)) upload(std::move(*decoded));
    }
}

void Device::expect(const std::vector<TexturePtr>& textures) {
    if (wait_ == Wait::Never) return;
    std::vector<TexturePtr> missing;
    for (const TexturePtr& texture : textures) {
        const bool isNew = texture && !texture->isRenderTarget() && !textures_.has(texture);
        if (isNew && std::ranges::count(missing, texture) == 0) missing.push_back(texture);
    }
    // A single one is needed at once, and a worker would only keep the drawing thread waiting, where it may decode.
    if (missing.size() > (wait_ == Wait::Any ? 1 : 0)) decoder_.queue(missing);
}

void Device::passOver(const TexturePtr& texture) {
    if (texture) decoder_.forget(texture);
}

void Device::forgetUntakenPictures() {
    if (wait_ != Wait::Never) decoder_.forgetUntaken();
}

bool Device::isReady(const TexturePtr& picture) {
    if (!picture || picture->isRenderTarget() || wait_ != Wait::Never || textures_.has(picture)) return true;
    if (uploadBytesLeft_ > 0) {
        if (std::optional<PictureDecoder::Decoded> decoded = decoder_.takeIfDecoded(picture)) {
            upload(std::move(*decoded));
            return true;
        }
    }
    decoder_.request(picture);
    ++heldBack_;
    return false;
}

void Device::prefetch(const std::vector<TexturePtr>& textures) {
    std::vector<TexturePtr> missing;
    for (const TexturePtr& texture : textures) {
        if (texture && !texture->isRenderTarget() && !textures_.has(texture)) missing.push_back(texture);
    }
    if (!missing.empty()) decoder_.prefetch(missing);
}

void Device::upload(PictureDecoder::Decoded decoded) {
    const TexturePtr& picture = decoded.texture;
    if (decoded.image) uploadBytesLeft_ -= static_cast<std::ptrdiff_t>(decoded.image->bytes.size());
    textures_.get(picture, [&] {
        return std::make_unique<GpuTexture>(wholeOrBlank(*picture, std::move(decoded.image)), picture->cutOut);
    });
}

Image Device::pixelsOf(const TexturePtr& texture) {
    const auto here = wait_ == Wait::Any ? PictureDecoder::Here::WhenNoWorkerIsFree : PictureDecoder::Here::Never;
    return wholeOrBlank(*texture, decoder_.take(texture, here));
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
