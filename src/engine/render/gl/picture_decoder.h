#pragma once

#include <atomic>
#include <future>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/texture.h"

namespace tennis::rendering {

// Decodes the pictures of a new scene on threads of its own, in the order in which they will be drawn, while the
// drawing thread has the driver compile that scene's shaders.
class PictureDecoder {
public:
    explicit PictureDecoder(std::vector<TexturePtr> textures);

    // Waits for the picture. One that is not on the list, or was taken before, is decoded on the spot.
    std::optional<Image> take(const TexturePtr& texture);

private:
    void work();

    std::vector<TexturePtr> textures_;
    std::vector<std::packaged_task<std::optional<Image>()>> jobs_;
    std::vector<std::future<std::optional<Image>>> results_;
    std::atomic<std::size_t> nextJob_ = 0;
    std::vector<std::jthread> workers_;
};

}  // namespace tennis::rendering
