/*
 * Keeps pictures as rows of RGBA bytes, shrinks them, and reads and writes files through stb.
 * Pixels are reached through offsetOf(), which checks no bounds, so coordinates must lie inside
 * the picture. A failed read gives an empty optional, while a failed write throws.
 */
#include "engine/render/image.h"

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/render/picture_work.h"

namespace tennis {
namespace {

// Also asked of stb, which fills in the channels that a file lacks.
constexpr int kChannels = 4;

// Widened before multiplying, so a large picture does not overflow an int. At width 10, pixel (3,
// 2) starts at (20 + 3) * 4 = 92.
std::size_t offsetOf(const Image& image, int x, int yFromTop) {
    return (static_cast<std::size_t>(yFromTop) * image.width + x) * kChannels;
}

// Colours count by their alpha, or clear pixels would darken the edges.
void writeMeanOfSquare(const Image& image, int left, int top, int size, std::uint8_t* mean) {
    // An int holds these sums for squares of up to 181 pixels a side.
    std::array<int, kChannels> sums{};
    for (int y = top; y < top + size; ++y) {
        const std::uint8_t* pixel = &image.bytes[offsetOf(image, left, y)];
        for (int x = 0; x < size; ++x, pixel += kChannels) {
            sums = {sums[0] + pixel[0] * pixel[3], sums[1] + pixel[1] * pixel[3], sums[2] + pixel[2] * pixel[3],
                    sums[3] + pixel[3]};
        }
    }
    // All clear: the result keeps its zeros, and nothing is divided by zero below.
    if (sums[3] == 0) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        // Colours are divided by the summed alpha, alpha by the number of pixels, and half the
        // weight rounds. One opaque pixel of red 200 among three clear ones gives red 200 and
        // alpha (255 + 2) / 4 = 64.
        const int weight = channel == 3 ? size * size : sums[3];
        mean[channel] = static_cast<std::uint8_t>((sums[channel] + weight / 2) / weight);
    }
}

}  // namespace

Image::Image(int imageWidth, int imageHeight, Color fill)
    : width(imageWidth), height(imageHeight), bytes(static_cast<std::size_t>(width) * height * kChannels) {
    if (fill == Color(0) || bytes.empty()) return;
    setPixel(0, 0, fill);
    // Each byte copies the one a pixel earlier, so the first pixel spreads over the rest.
    for (std::size_t i = kChannels; i < bytes.size(); ++i) {
        bytes[i] = bytes[i - kChannels];
    }
}

Color Image::pixel(int x, int yFromTop) const {
    const std::size_t at = offsetOf(*this, x, yFromTop);
    return Color(bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]) / 255.0f;
}

void Image::setPixel(int x, int yFromTop, Color color) {
    const std::size_t at = offsetOf(*this, x, yFromTop);
    // Clamped so that the cast stays in range; the added half makes it round, so 0.5 becomes 128
    // and 1.0 stays 255.
    const Color scaled = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    for (int channel = 0; channel < kChannels; ++channel) {
        bytes[at + channel] = static_cast<std::uint8_t>(scaled[channel]);
    }
}

Image Image::shrunk(int factor) const {
    // Pixels left over at the right and bottom are dropped: width 10 by factor 4 gives 2, without
    // columns 8 and 9. The factor must not be zero.
    Image result(width / factor, height / factor);
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            writeMeanOfSquare(*this, x * factor, y * factor, factor, &result.bytes[offsetOf(result, x, y)]);
        }
    }
    return result;
}

std::optional<Image> readImage(const std::filesystem::path& file) {
    countPictureFileOpen();
    Image image;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load(file.c_str(), &image.width, &image.height, nullptr, kChannels), stbi_image_free);
    if (!decoded) return std::nullopt;
    // The offset of the row just past the last is the size of the whole picture.
    image.bytes.assign(decoded.get(), decoded.get() + offsetOf(image, 0, image.height));
    return image;
}

std::optional<glm::ivec2> readImageSize(const std::filesystem::path& file) {
    countPictureFileOpen();
    glm::ivec2 size;
    if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr)) return std::nullopt;
    return size;
}

void writePng(const Image& image, const std::filesystem::path& file) {
    // The encoder's own way of writing a file overlooks a full disk.
    std::ofstream stream(file, std::ios::binary);
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::ofstream*>(target)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded =
        !image.bytes.empty() && stbi_write_png_to_func(append, &stream, image.width, image.height, kChannels,
                                                       image.bytes.data(), image.width * kChannels);
    // Flushing here brings out a failed write while it can still be reported; the stream's
    // destructor would swallow it.
    if (!encoded || !stream.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tennis
