#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/render/image.h"

namespace tennis {

// Texture coordinates run from (0, 0) at the bottom left of the picture to (1, 1) at its top right.
// Pixels are decoded and uploaded when the texture is first drawn, so a game that is not drawn pays nothing.
class Texture {
public:
    struct RenderTarget {};
    using Painter = std::function<Image()>;  // called on any thread
    using Source = std::variant<Image, std::filesystem::path, RenderTarget, Painter>;

    Texture(std::string name, int width, int height, Source source);
    static std::shared_ptr<Texture> fromImage(std::string name, Image image);
    // Painted anew whenever its pixels are needed, so that no copy of them waits on the heap once the driver has one.
    static std::shared_ptr<Texture> painted(std::string name, glm::ivec2 size, Painter painter);
    static std::shared_ptr<Texture> renderTarget(std::string name, int width, int height);

    const std::string& name() const { return name_; }  // its resource path
    int width() const { return width_; }
    int height() const { return height_; }
    bool isRenderTarget() const { return std::holds_alternative<RenderTarget>(source_); }

    // Decodes the picture anew, on any thread, at 1/shrinkFactor of its size. Nothing when it turns out to be damaged.
    std::optional<Image> pixels() const;

    bool mipmapped = true;  // a picture that is never shrunk much is cheaper to draw without
    // One without mips whose neighbouring texels barely differ, as a baked light map's: without a GPU it is read from
    // the nearest texel, which looks the same and costs less than blending four.
    bool smooth = false;
    // One whose texels are each to be either clear or opaque, as the crowd's people seen from the court: the driver
    // holds it at half the bytes, with five bits for each colour, and its soft edges become hard.
    bool cutOut = false;
    // One that is only seen smaller is decoded at 1/shrinkFactor of its size, and takes that squared of the memory; set
    // it before it is drawn. A picture from a file is read from the smaller one baked beside it, "<name>@<factor>.png",
    // when there is one of exactly that size, and is otherwise decoded whole and then shrunk. Its width and height stay
    // those of the whole picture.
    int shrinkFactor = 1;

private:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    Source source_;
};

using TexturePtr = std::shared_ptr<Texture>;

// The baked picture "<path>.png", or the render texture registered there. Logs an error and gives null when missing.
TexturePtr loadTexture(std::string_view path);
// The same picture at 1/factor of its size, a texture of its own, for a use that never shows it larger: the driver then
// holds 1/factor² of the pixels, and what is drawn small is what the smaller levels of the full picture gave before.
TexturePtr loadShrunkTexture(std::string_view path, int factor);
inline TexturePtr loadHalvedTexture(std::string_view path) {
    return loadShrunkTexture(path, 2);
}
void registerRenderTexture(std::string path, int width, int height);
TexturePtr whiteTexture();

}  // namespace tennis
