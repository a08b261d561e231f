#include "engine/render/texture.h"

#include <map>

#include "engine/base/asset_cache.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/render/picture_index.h"
#include "engine/render/picture_work.h"

namespace tennis {
namespace {

std::map<std::string, glm::ivec2, std::less<>>& renderTextureSizes() {
    static std::map<std::string, glm::ivec2, std::less<>> sizes;
    return sizes;
}

TexturePtr openTexture(std::string_view path) {
    if (const auto found = renderTextureSizes().find(path); found != renderTextureSizes().end()) {
        return Texture::renderTarget(found->first, found->second.x, found->second.y);
    }
    if (const auto size = bakedPictureSize(path)) {
        return std::make_shared<Texture>(std::string(path), size->x, size->y,
                                         files::assetFolder() / fmt::format("{}.png", path));
    }
    logError("The texture \"{}\" is missing or damaged", path);
    return nullptr;
}

// The baker writes the halvings of some pictures beside them as "<name>@<factor>.png", made from the whole picture as
// `Image::shrunk` makes them, so reading one spares decoding the whole picture to merge most of it away. It makes only
// factors that divide both sides: a file of any other size is not one of those.
std::optional<Image> readBakedShrink(std::string_view path, glm::ivec2 size, int factor) {
    if (size.x % factor != 0 || size.y % factor != 0) return std::nullopt;
    const std::string shrunk = fmt::format("{}@{}", path, factor);
    if (bakedPictureSize(shrunk) != size / factor) return std::nullopt;
    return readImage(files::assetFolder() / fmt::format("{}.png", shrunk));
}

}  // namespace

Texture::Texture(std::string name, int width, int height, Source source)
    : name_(std::move(name)), width_(width), height_(height), source_(std::move(source)) {
    mipmapped = !isRenderTarget();
}

TexturePtr Texture::fromImage(std::string name, Image image) {
    const glm::ivec2 size(image.width, image.height);
    return std::make_shared<Texture>(std::move(name), size.x, size.y, std::move(image));
}

TexturePtr Texture::painted(std::string name, glm::ivec2 size, Painter painter) {
    return std::make_shared<Texture>(std::move(name), size.x, size.y, std::move(painter));
}

TexturePtr Texture::renderTarget(std::string name, int width, int height) {
    return std::make_shared<Texture>(std::move(name), width, height, RenderTarget{});
}

std::optional<Image> Texture::pixels() const {
    // One held in memory is only copied.
    if (!std::holds_alternative<Image>(source_)) countPictureDecode();
    std::optional<Image> image;
    if (const auto* held = std::get_if<Image>(&source_)) image = *held;
    if (const auto* file = std::get_if<std::filesystem::path>(&source_)) {
        if (shrinkFactor > 1) {
            if (auto baked = readBakedShrink(name_, {width_, height_}, shrinkFactor)) return baked;
        }
        image = readImage(*file);
    }
    if (const auto* painter = std::get_if<Painter>(&source_)) image = (*painter)();
    if (image && shrinkFactor > 1) image = image->shrunk(shrinkFactor);
    return image;
}

TexturePtr loadTexture(std::string_view path) {
    static AssetCache<Texture> cache;
    return cache.get(path, [path] { return openTexture(path); });
}

TexturePtr loadShrunkTexture(std::string_view path, int factor) {
    if (factor <= 1) return loadTexture(path);
    // One cache for every factor, keyed by both: caches made later, inside a map, would outlive the list of caches
    // that they leave when they are destroyed.
    static AssetCache<Texture> cache;
    return cache.get(fmt::format("{}@{}", path, factor), [path, factor] {
        TexturePtr texture = openTexture(path);
        if (texture && !texture->isRenderTarget()) texture->shrinkFactor = factor;
        return texture;
    });
}

void registerRenderTexture(std::string path, int width, int height) {
    renderTextureSizes()[std::move(path)] = {width, height};
}

TexturePtr whiteTexture() {
    static const TexturePtr white = Texture::fromImage("White", Image(1, 1, kWhite));
    return white;
}

}  // namespace tennis
